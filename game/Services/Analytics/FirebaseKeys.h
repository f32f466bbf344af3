/*
 * Holds event and parameter names as plain text constants, without any logic or state. The EVENT_
 * group names events, the PARAM_ group the values sent along with them.
 */
#pragma once
// The analytics vocabulary as constants. The funnel writes the same texts directly; this class
// documents them in one place.
namespace game {

// Changing a text here does not change what FirebaseFunnel sends: both places need the same edit.
// The members are C string pointers, so compare them by content and not with ==.
struct FirebaseKeys {
  static constexpr const char* EVENT_FTUE_STEP = "ftue_step";
  static constexpr const char* EVENT_LEVEL_CHECKPOINT = "level_checkpoint";
  // FirebaseFunnel has no entry point for this event.
  static constexpr const char* EVENT_SESSION_END = "session_end";
  static constexpr const char* EVENT_LEVEL_START = "level_start";
  static constexpr const char* EVENT_LEVEL_COMPLETE = "level_complete";
  static constexpr const char* EVENT_LEVEL_RESTART = "level_restart";
  static constexpr const char* EVENT_LEVEL_FAIL = "level_fail";
  static constexpr const char* EVENT_LEVEL_REVIVE = "level_revive";
  // Not the event UtilitiesAdRevenue logs: that one is named "ad_impression", without the suffix.
  static constexpr const char* EVENT_AD_IMPRESSION = "ad_impression_custom";
  static constexpr const char* EVENT_AD_REVENUE_PAID = "ad_revenue_paid_custom";
  static constexpr const char* EVENT_AD_REQUESTED = "ad_requested_custom";
  static constexpr const char* EVENT_ECONOMY_SOURCE = "economy_source";
  static constexpr const char* EVENT_ECONOMY_SINK = "economy_sink";
  static constexpr const char* EVENT_UI_INTERACTION = "ui_interaction";
  static constexpr const char* EVENT_UI_SCENE_INTERACTION = "ui_scene_interaction";
  static constexpr const char* EVENT_AB_TEST = "ab_test";
  // The only pointer here that can be reassigned at run time; the others are constexpr.
  static inline const char* EVENT_ATTRIBUTION = "organic";

  static constexpr const char* PARAM_LEVEL_NUM = "level_num";
  static constexpr const char* PARAM_ATTEMPT_NUM = "attempt_num";
  static constexpr const char* PARAM_STEP_NUM = "step_num";
  static constexpr const char* PARAM_STEP_NAME = "step_name";
  static constexpr const char* PARAM_STATUS = "status";
  // The text ends in "num", unlike the constant's name. Level_Revive and Task_Step both send it.
  static constexpr const char* PARAM_CHECKPOINT_NUMBER = "checkpoint_num";
  static constexpr const char* PARAM_DURATION_SEC = "duration_sec";
  static constexpr const char* PARAM_SCREEN_NAME = "screen_name";
  static constexpr const char* PARAM_USER_CATEGORY = "user_category";
  // Filled from the variant_count argument of the funnel's level events.
  static constexpr const char* PARAM_AB_TEST_VARIANT = "ab_test_variant";
  static constexpr const char* PARAM_TIME_TAKEN_SEC = "time_taken_sec";
  static constexpr const char* PARAM_FAIL_REASON = "fail_reason";
  // Of the ad names in this group, LogFirebaseRevenue uses only "ad_format"; it sends the network
  // as "ad_source" and the unit as "ad_unit_name".
  static constexpr const char* PARAM_AD_ID = "ad_id";
  static constexpr const char* PARAM_AD_NETWORK = "ad_network";
  static constexpr const char* PARAM_AD_FORMAT = "ad_format";
  static constexpr const char* PARAM_AD_PLACEMENT = "ad_placement";
  static constexpr const char* PARAM_ESTIMATED_REVENUE = "estimated_revenue";
  static constexpr const char* PARAM_ATTRIBUTION = "attribution";
  // LogFirebaseRevenue sends the amount and currency as "value" and "currency" instead of these
  // two names.
  static constexpr const char* PARAM_REVENUE_VALUE = "revenue_value";
  static constexpr const char* PARAM_CURRENCY_ISO_CODE = "currency_iso_code";
  static constexpr const char* PARAM_CURRENCY_TYPE = "currency_type";
  static constexpr const char* PARAM_SOURCE_ID = "source_id";
  static constexpr const char* PARAM_SINK_ID = "sink_id";
  static constexpr const char* PARAM_AMOUNT = "amount";
  static constexpr const char* PARAM_USER_WALLET = "user_wallet";
  static constexpr const char* PARAM_UI_ELEMENT_NAME = "ui_element_name";
  // The single parameter of the ui_interaction event.
  static constexpr const char* PARAM_INTERACTION_NAME = "interaction_name";
  static constexpr const char* PARAM_ACTION = "action";
};

}  // namespace game
