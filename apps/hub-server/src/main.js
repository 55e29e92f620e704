'use strict';

const http = require('http');
const { createHub } = require('./hub');

// Options: --port N (3001 by default, 0 for any free one) and --host ADDRESS (127.0.0.1).
function readOptions(argv) {
  const options = { port: 3001, host: '127.0.0.1' };
  for (let at = 0; at < argv.length; at += 2) {
    const [name, value] = [argv[at], argv[at + 1]];
    if (name === '--port' && /^\d+$/.test(value || '') && Number(value) <= 65535) options.port = Number(value);
    else if (name === '--host' && value) options.host = value;
    else {
      console.error(`usage: hub-server [--port N] [--host ADDRESS]; not understood: ${name}`);
      process.exit(2);
    }
  }
  return options;
}

const options = readOptions(process.argv.slice(2));
const server = http.createServer((request, response) => {
  response.writeHead(404);
  response.end();
});
const hub = createHub(server);
server.listen(options.port, options.host, () => {
  const { address, port } = server.address();
  console.log(`listening on ${address}:${port}`);
});

const stop = () => {
  hub.close();
  server.close(() => process.exit(0));
  setTimeout(() => process.exit(0), 500).unref();
};
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
