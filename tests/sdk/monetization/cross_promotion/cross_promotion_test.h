#pragma once

#include <string>

#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"
#include "tests/sdk/core/backend_test.h"

/// The backend and the shipped lists of promoted applications.
class CrossPromotionTest : public BackendTest {
 protected:
  using CROSSPROMOTION_FORMAT = Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT;
  using CrossPromotionController = Velkor::Services::CrossPromotion::CrossPromotionController;
  using CrossPromotionModel = Velkor::Services::CrossPromotion::CrossPromotionModel;

  static constexpr const char* kRoute = "/stage/frelto/public/cross_promotion/get/promotions";

  /// One application's record, with one creative of `format` at `url`.
  static std::string App(const std::string& slug, int weight,
                         const std::string& format = "video_square_404_434",
                         const std::string& url = "https://media.velkor.invalid/clip.mp4");
  /// The backend's answer, for records of `App`.
  void AnswerApps(const std::string& records) {
    AnswerData(kRoute, R"({"applications": [)" + records + "]}");
  }
};
