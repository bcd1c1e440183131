#pragma once

#include <string>

namespace Varnex {

/// A platform's way of showing ads. The base shows none, and says yes to everything.
class ADBase {
 public:
  virtual ~ADBase() = default;

  virtual void init() {}
  virtual void OpenAd(const std::string& /*adName*/) {}
  /// In window pixels.
  virtual void OpenAd(const std::string& /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
  virtual void CloseAd(const std::string& /*adName*/) {}
  virtual bool IsAdReady(const std::string& /*adName*/) { return true; }
  virtual bool IsAdBeOpenInLevel(const std::string& /*adName*/, int /*level*/) { return true; }
  virtual std::string GetAdPositionParam(const std::string& /*adName*/, const std::string& /*param*/) {
    return {};
  }
  virtual bool IsAdTypeExist(const std::string& /*adType*/) { return true; }
  virtual int GetVideoLimitOpenNum() { return 0; }

 protected:
  ADBase() = default;
};

/// Leaves every question to the publisher's native side.
class ADAndroid final : public ADBase {
 public:
  void OpenAd(const std::string& adName) override;
  void OpenAd(const std::string& adName, int width, int height, int x, int y) override;
  void CloseAd(const std::string& adName) override;
  bool IsAdReady(const std::string& adName) override;
  bool IsAdBeOpenInLevel(const std::string& adName, int level) override;
  std::string GetAdPositionParam(const std::string& adName, const std::string& param) override;
  bool IsAdTypeExist(const std::string& adType) override;
  int GetVideoLimitOpenNum() override;
};

/// For a platform with no native side: every ad has been watched as soon as it is asked for.
class ADPc final : public ADBase {
 public:
  using ADBase::OpenAd;
  void OpenAd(const std::string& adName) override;
};

}  // namespace Varnex
