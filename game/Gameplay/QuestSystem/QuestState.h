#pragma once
namespace game {

// The state of a task list. CAN_FINISH is declared but never entered.
enum class QuestState { REQUIREMENTS_NOT_MET = 0, CAN_START = 1, IN_PROGRESS = 2, CAN_FINISH = 3, FINISHED = 4 };

}  // namespace game
