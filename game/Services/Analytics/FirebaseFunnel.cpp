/*
 * Turns tutorial steps, level outcomes and interface clicks into analytics events, each mirrored
 * by a log line with the same values. Start, complete, restart and fail carry the same two
 * parameters and share LevelEvent; the other events build their own lists. No state is kept, so
 * the calls need no order among themselves.
 */
#include "game/Services/Analytics/FirebaseFunnel.h"

#include "engine/core/Log.h"
#include "engine/device/Analytics.h"

namespace game {

using engine::Analytics;

// Whatever is not start reads as "complete", so a new enum member would be reported as complete
// until it gets a case here.
std::string FirebaseFunnel::GetEnumName(Ftue_step_status status) {
  return status == Ftue_step_status::start ? "start" : "complete";
}

// A separate overload, since scoped enums do not convert into each other; the argument's type
// picks the right one.
std::string FirebaseFunnel::GetEnumName(Quest_Task_status status) {
  return status == Quest_Task_status::start ? "start" : "complete";
}

void FirebaseFunnel::Ftue_Step(int step_num, const std::string& step_name, Ftue_step_status status) {
  const char* event = "ftue_step";
  std::string statusName = GetEnumName(status);
  Analytics::LogEvent(event, {{"step_num", step_num}, {"step_name", step_name}, {"status", statusName}});
  engine::Log::Info("[Firebase] {0} logged: StepNum: {1},Step Name: {2} , Status: {3}", event, step_num, step_name,
                    statusName);
}

// Level 3, task "2", start gives level_num 3, checkpoint_num "2", status "start". The task goes
// out as text, whereas Level_Revive sends checkpoint_num as a number.
void FirebaseFunnel::Task_Step(int level_number, const std::string& task_number, Quest_Task_status status) {
  const char* event = "level_checkpoint";
  std::string statusName = GetEnumName(status);
  Analytics::LogEvent(event, {{"level_num", level_number}, {"checkpoint_num", task_number}, {"status", statusName}});
  engine::Log::Info("[Firebase] {0} logged: Level : {1}, Task number: {2} , Status: {3}", event, level_number,
                    task_number, statusName);
}

// `event` is both the event name and the start of the log line. Level_Fail(4, 1) sends level_fail
// with level_num 4 and ab_test_variant 1.
void FirebaseFunnel::LevelEvent(const char* event, int level_num, int variant_count) {
  Analytics::LogEvent(event, {{"level_num", level_num}, {"ab_test_variant", variant_count}});
  engine::Log::Info("[Firebase] {0} logged: Level Num: {1}, Variant Num: {2}", event, level_num, variant_count);
}

void FirebaseFunnel::Level_Start(int level_num, int variant_count) { LevelEvent("level_start", level_num, variant_count); }
void FirebaseFunnel::Level_Complete(int level_num, int variant_count) {
  LevelEvent("level_complete", level_num, variant_count);
}
void FirebaseFunnel::Level_Restart(int level_num, int variant_count) {
  LevelEvent("level_restart", level_num, variant_count);
}
void FirebaseFunnel::Level_Fail(int level_num, int variant_count) { LevelEvent("level_fail", level_num, variant_count); }

// Built apart from LevelEvent because it carries a checkpoint number between the two common
// parameters.
void FirebaseFunnel::Level_Revive(int level_num, int checkpoint_num, int variant_count) {
  const char* event = "level_revive";
  Analytics::LogEvent(event,
                      {{"level_num", level_num}, {"checkpoint_num", checkpoint_num}, {"ab_test_variant", variant_count}});
  engine::Log::Info("[Firebase] {0} logged: Level Num: {1},CheckPoint Num : {2}, Variant Num: {3}", event, level_num,
                    checkpoint_num, variant_count);
}

void FirebaseFunnel::Ui_Interaction(const std::string& interaction_name) {
  Analytics::LogEvent("ui_interaction", {{"interaction_name", interaction_name}});
  engine::Log::Info("[Firebase] ui_interaction logged:  Interaction: " + interaction_name);
}

}  // namespace game
