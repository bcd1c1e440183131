/*
 * Opens a store page through the native side once the request has passed two checks: the app is
 * not running in the editor, and the id has an allowed form. The native side's closing message
 * comes back through OnNativeMessage and is only logged.
 */
#include "sdk/monetization/varnex/appstore_handler.h"

#include <algorithm>
#include <cctype>

#include "engine/host/host.h"
#include "engine/host/native_bridge.h"
#include "foundation/core/hullan_log.h"
#include "sdk/monetization/native_names.h"

namespace sdk {
namespace {

using foundation::HullanLog;

/// Says so, too.
bool RefusedInEditor() {
  const bool inEditor = engine::CurrentHost().device().installSource == "editor";
  if (inEditor) HullanLog::Log("AppstoreHandler:: Cannot open Appstore in Editor.");
  return inEditor;
}

}  // namespace

void AppstoreHandler::openAppInStore(const std::string& appID) {
  // Checked before the id, so in the editor a malformed id is not reported.
  if (RefusedInEditor()) return;
  if (!IsAppId(appID))
    return HullanLog::LogError(fmt::format("AppstoreHandler:: \"{}\" is no store id.", appID));
  engine::NativeBridge::Call(native::kAppStoreClass, native::kOpenInAppStore, {native::kStorePage + appID});
}

void AppstoreHandler::appstoreClosed() { HullanLog::Log("AppstoreHandler:: Appstore closed."); }

bool AppstoreHandler::IsAppId(std::string_view text) {
  // all_of is true for an empty text, hence the separate test. The unsigned char parameter matters
  // because isalnum is undefined for negative values.
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

// Called for its log line alone; the answer is not needed.
void AppstoreHandler::OnWake() { RefusedInEditor(); }

void AppstoreHandler::OnNativeMessage(const std::string& method, const std::string& /*argument*/) {
  if (method == "appstoreClosed") appstoreClosed();
}

}  // namespace sdk
