#pragma once
// The analytics funnel: one entry point per funnel event. Each builds the parameters in a fixed
// order, sends the event to the analytics service and writes a "[Firebase] " log line. Nothing
// is queued or deduplicated; events sent before the service started are the service's affair.
#include <string>

namespace game {

enum class Ftue_step_status { start = 0, complete = 1 };
enum class Quest_Task_status { start = 0, complete = 1 };

class FirebaseFunnel {
 public:
  FirebaseFunnel() = delete;

  static void Ftue_Step(int step_num, const std::string& step_name, Ftue_step_status status);
  // `level_number` counts from 1; `task_number` is the task counted from 1, as decimal text.
  static void Task_Step(int level_number, const std::string& task_number, Quest_Task_status status);
  static void Level_Start(int level_num, int variant_count);
  static void Level_Complete(int level_num, int variant_count);
  static void Level_Restart(int level_num, int variant_count);
  static void Level_Fail(int level_num, int variant_count);
  static void Level_Revive(int level_num, int checkpoint_num, int variant_count);
  static void Ui_Interaction(const std::string& interaction_name);

  // The member's name in lower case: the text of a status parameter.
  static std::string GetEnumName(Ftue_step_status status);
  static std::string GetEnumName(Quest_Task_status status);

 private:
  static void LevelEvent(const char* event, int level_num, int variant_count);
};

}  // namespace game
