/*
 * Gives pack states and errors their numeric values and the names that log lines print. The two
 * NameOf overloads are picked by the enum type of the argument.
 */
#pragma once
// States of a downloadable asset pack in the store's delivery service, and its errors.
#include <string>

namespace engine {

// In a plain download AssetPacks moves through Pending, Downloading, Transferring and Completed;
// Failed and Canceled end it early.
enum class AssetPackStatus {
  Unknown = 0,
  Pending = 1,
  Downloading = 2,
  Transferring = 3,
  Completed = 4,
  Failed = 5,
  Canceled = 6,
  WaitingForWifi = 7,
  NotInstalled = 8,
};

// Values after NoError count up from 1 to InternalError at 9, so inserting an entry in the middle
// renumbers those below it.
enum class AssetPackError {
  NoError = 0,
  AppUnavailable,
  PackUnavailable,
  InvalidRequest,
  DownloadNotFound,
  ApiNotAvailable,
  NetworkError,
  AccessDenied,
  InsufficientStorage,
  InternalError,
};

inline std::string NameOf(AssetPackStatus s) {
  switch (s) {
    case AssetPackStatus::Unknown: return "Unknown";
    case AssetPackStatus::Pending: return "Pending";
    case AssetPackStatus::Downloading: return "Downloading";
    case AssetPackStatus::Transferring: return "Transferring";
    case AssetPackStatus::Completed: return "Completed";
    case AssetPackStatus::Failed: return "Failed";
    case AssetPackStatus::Canceled: return "Canceled";
    case AssetPackStatus::WaitingForWifi: return "WaitingForWifi";
    case AssetPackStatus::NotInstalled: return "NotInstalled";
  }
  // Reached only by a number outside the enumerators, such as 12 cast to the enum; a new state
  // needs its own case above or it prints as "?".
  return "?";
}

inline std::string NameOf(AssetPackError e) {
  switch (e) {
    case AssetPackError::NoError: return "NoError";
    case AssetPackError::AppUnavailable: return "AppUnavailable";
    case AssetPackError::PackUnavailable: return "PackUnavailable";
    case AssetPackError::InvalidRequest: return "InvalidRequest";
    case AssetPackError::DownloadNotFound: return "DownloadNotFound";
    case AssetPackError::ApiNotAvailable: return "ApiNotAvailable";
    case AssetPackError::NetworkError: return "NetworkError";
    case AssetPackError::AccessDenied: return "AccessDenied";
    case AssetPackError::InsufficientStorage: return "InsufficientStorage";
    case AssetPackError::InternalError: return "InternalError";
  }
  return "?";
}

}  // namespace engine
