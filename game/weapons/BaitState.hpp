#pragma once

// The phases of a bait throw.
enum class BaitState { None = 0, Idle = 1, Swing = 2, PreThrow = 3, Throw = 4, PostThrow = 5, Die = 6 };
