#pragma once

/// The classes, methods and messages by which monetization and the device's native side know each other.
namespace sdk::native {

inline constexpr const char* kPlayerClass = "Player";
/// Answers the name of the class that has the publisher's methods.
inline constexpr const char* kCurrentActivity = "currentActivity";

inline constexpr const char* kOpenAd = "openAd";
inline constexpr const char* kCloseAd = "closeAd";
inline constexpr const char* kIsAdReady = "isAdReady";
inline constexpr const char* kOpenPrivacyPolicy = "openPrivacyPolicy";
inline constexpr const char* kOpenUserAgreement = "openUserAgreementByWeb";
inline constexpr const char* kApplicationExit = "applicationExit";

/// The end of an ad is this message to this object, with "placement#true" or "placement#false".
inline constexpr const char* kAdEnded = "VideoCallBack";
inline constexpr const char* kAdEndedReceiver = "ADManager";

inline constexpr const char* kAppStoreClass = "Appstore";
inline constexpr const char* kOpenInAppStore = "OpenInAppStore";
/// What is opened is this, followed by the application's id.
inline constexpr const char* kStorePage = "market://details?id=";

inline constexpr const char* kGeolocationClass = "com.velkor.velcoreandroid.geolocation.ScenixBridge";
inline constexpr const char* kIsInEurope = "isInEurope";
inline constexpr const char* kGetIsoCode = "getIsoCode";
inline constexpr const char* kGetTimeZone = "getTimeZone";

inline constexpr const char* kAnalyticsClass = "AnalyticsService";
/// Takes one event as the text of a JSON object.
inline constexpr const char* kRecordEvent = "record";

}  // namespace sdk::native
