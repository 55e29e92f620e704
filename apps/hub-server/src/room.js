'use strict';

const limits = require('./limits');

// Every room's raft starts from the starting floor of a new world, which nobody may remove.
const startingFloor = Object.freeze({
  id: 0,
  parentId: -1,
  buildItemId: 1,
  position: { x: 0, y: 1, z: 0 },
  rotation: { x: 0, y: 25, z: 0 },
});

// One hub room: its shared pieces, which players may remove from `firstPieceId` on, and the last
// position and look of each player in it.
class Room {
  constructor(name) {
    this.name = name;
    this.pieces = new Map([[startingFloor.id, startingFloor]]);
    this.nextId = limits.firstPieceId;
    this.players = new Map();
  }

  hasPiece(id) {
    return this.pieces.has(id);
  }

  // The stored piece with its new id; null when the room is full.
  place(record) {
    if (this.pieces.size >= limits.maxPiecesPerRoom) return null;
    const piece = { id: this.nextId++, ...record };
    this.pieces.set(piece.id, piece);
    return piece;
  }

  // The piece and everything standing on it go; false when there is no such removable piece.
  remove(id) {
    if (!Number.isInteger(id) || id < limits.firstPieceId || !this.pieces.has(id)) return false;
    const doomed = [id];
    for (let at = 0; at < doomed.length; at++)
      for (const piece of this.pieces.values()) if (piece.parentId === doomed[at]) doomed.push(piece.id);
    for (const gone of doomed) this.pieces.delete(gone);
    return true;
  }

  join(socketId) {
    if (!this.players.has(socketId)) this.players.set(socketId, { transform: null, look: null });
  }

  leave(socketId) {
    this.players.delete(socketId);
  }

  player(socketId) {
    return this.players.get(socketId);
  }

  positions() {
    const data = [];
    for (const [id, player] of this.players)
      if (player.transform) data.push({ id, position: player.transform.position, rotationY: player.transform.rotationY });
    return { data };
  }
}

module.exports = Room;
