#pragma once

// A quest's reward; quests give none yet.
struct z_QuestReward {};
