'use strict';

// What one hub server accepts; anything past these is refused or dropped.
module.exports = Object.freeze({
  maxMessageBytes: 64 * 1024,
  maxRooms: 64,
  maxPlayersPerRoom: 16,
  maxPiecesPerRoom: 5000,
  roomName: /^[A-Za-z0-9_-]{1,32}$/,
  firstPieceId: 50000,
  maxCoordinate: 5000,
  maxLookItems: 128,
  maxLookCategory: 255,
  maxLookItem: 4095,
  // Events per second a socket may send, and how many it may send at once.
  eventsPerSecond: 30,
  eventBurst: 60,
  syncIntervalMs: 100,
});
