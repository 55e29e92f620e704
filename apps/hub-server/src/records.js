'use strict';

const limits = require('./limits');

// The game's building types: 1 to 165, code 33 naming nothing.
const isKnownBuildingType = (type) => Number.isInteger(type) && type >= 1 && type <= 165 && type !== 33;

const isInt32 = (value) => Number.isInteger(value) && value >= -2147483648 && value <= 2147483647;
const isBounded = (value, bound) => typeof value === 'number' && Number.isFinite(value) && Math.abs(value) <= bound;
const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const isColorHex = (value) => typeof value === 'string' && /^[0-9A-Fa-f]{8}$/.test(value);

function vector(value, bound) {
  if (!isObject(value)) return null;
  const { x, y, z } = value;
  if (![x, y, z].every((part) => isBounded(part, bound))) return null;
  return { x, y, z };
}

// A piece as a client proposes it, without its id; null when any field is wrong or the parent is
// neither -1 nor a piece of the room.
function buildingRecord(value, hasPiece) {
  if (!isObject(value)) return null;
  const { parentId, buildItemId } = value;
  if (!isInt32(parentId) || (parentId !== -1 && !hasPiece(parentId))) return null;
  if (!isKnownBuildingType(buildItemId)) return null;
  const position = vector(value.position, limits.maxCoordinate);
  const rotation = vector(value.rotation, 360 * 4);
  if (!position || !rotation) return null;
  return { parentId, buildItemId, position, rotation };
}

function transformRecord(value) {
  if (!isObject(value)) return null;
  const position = vector(value.position, limits.maxCoordinate);
  if (!position || !isBounded(value.rotationY, 360 * 4)) return null;
  return { position, rotationY: value.rotationY };
}

// A look; its player id is always the sender's socket id.
function customizationRecord(value, playerId) {
  if (!isObject(value) || typeof value.isWoman !== 'boolean' || !isColorHex(value.skinColorHex)) return null;
  if (!Array.isArray(value.items) || value.items.length > limits.maxLookItems) return null;
  const items = [];
  for (const item of value.items) {
    if (!isObject(item) || !isColorHex(item.colorHex)) return null;
    if (!Number.isInteger(item.i) || item.i < 0 || item.i > limits.maxLookCategory) return null;
    if (!Number.isInteger(item.j) || item.j < 0 || item.j > limits.maxLookItem) return null;
    items.push({ i: item.i, j: item.j, colorHex: item.colorHex });
  }
  return { playerId, isWoman: value.isWoman, skinColorHex: value.skinColorHex, items };
}

module.exports = { buildingRecord, transformRecord, customizationRecord, isKnownBuildingType };
