'use strict';

const { Server } = require('socket.io');
const limits = require('./limits');
const records = require('./records');
const RateLimit = require('./rateLimit');
const Room = require('./room');

// The handler's argument and acknowledgement, whether or not the client sent an argument.
function split(args) {
  if (typeof args[0] === 'function') return [undefined, args[0]];
  return [args[0], typeof args[1] === 'function' ? args[1] : () => {}];
}

function createHub(httpServer, log = console.error) {
  const io = new Server(httpServer, {
    maxHttpBufferSize: limits.maxMessageBytes,
    transports: ['websocket'],
    serveClient: false,
  });
  const rooms = new Map();

  function roomFor(name) {
    if (typeof name !== 'string' || !limits.roomName.test(name)) return null;
    let room = rooms.get(name);
    if (!room && rooms.size < limits.maxRooms) {
      room = new Room(name);
      rooms.set(name, room);
    }
    return room || null;
  }

  io.on('connection', (socket) => {
    let room = null;
    const limit = new RateLimit(limits.eventsPerSecond, limits.eventBurst);
    let throttled = false;

    socket.use((packet, next) => {
      if (limit.take()) {
        throttled = false;
        return next();
      }
      if (!throttled) log(`throttling ${socket.id}`);
      throttled = true;
    });

    const leave = () => {
      if (!room) return;
      room.leave(socket.id);
      socket.leave(room.name);
      room = null;
    };

    // Registers a handler that runs only for a socket in a room.
    const inRoom = (event, handler) =>
      socket.on(event, (...args) => {
        const [argument, answer] = split(args);
        if (room) handler(argument, answer);
      });

    socket.on('joinRoom', (...args) => {
      const [name, answer] = split(args);
      const next = roomFor(name);
      if (!next || (next !== room && next.players.size >= limits.maxPlayersPerRoom)) return answer(false);
      if (next !== room) {
        leave();
        room = next;
        room.join(socket.id);
        socket.join(room.name);
      }
      answer(true);
    });

    socket.on('leaveRoom', (...args) => {
      const [name] = split(args);
      if (room && room.name === name) leave();
    });

    socket.on('stat', (...args) => {
      const [, answer] = split(args);
      answer({ roomPlayerCount: room ? room.players.size : 0 });
    });

    inRoom('getBuildings', (argument, answer) => answer([...room.pieces.values()]));

    inRoom('placeBuilding', (argument, answer) => {
      const record = records.buildingRecord(argument, (id) => room.hasPiece(id));
      if (!record) return log(`refused a piece from ${socket.id}`);
      const piece = room.place(record);
      if (!piece) return log(`room ${room.name} holds no more pieces`);
      answer(piece.id);
      socket.to(room.name).emit('onPlacedBuilding', piece);
    });

    inRoom('removeBuilding', (id) => {
      if (!room.remove(id)) return log(`refused removing ${JSON.stringify(id)} from ${socket.id}`);
      socket.to(room.name).emit('onRemovedBuilding', id);
    });

    inRoom('setPlayerPosition', (argument) => {
      const transform = records.transformRecord(argument);
      if (transform) room.player(socket.id).transform = transform;
    });

    inRoom('setPlayerCustomization', (argument) => {
      const look = records.customizationRecord(argument, socket.id);
      if (!look) return log(`refused a look from ${socket.id}`);
      room.player(socket.id).look = look;
      socket.to(room.name).emit('onPlayerCustomizationChanged', look);
    });

    inRoom('getPlayerCustomization', (id, answer) => {
      const player = typeof id === 'string' ? room.player(id) : undefined;
      answer(player && player.look ? player.look : null);
    });

    socket.on('disconnect', leave);
  });

  const timer = setInterval(() => {
    for (const room of rooms.values()) if (room.players.size > 0) io.to(room.name).emit('syncPositions', room.positions());
  }, limits.syncIntervalMs);

  return {
    io,
    close() {
      clearInterval(timer);
      io.close();
    },
  };
}

module.exports = { createHub };
