/*
 * Tests how words are loaded, looked up and shown. Words come from a shipped JSON file or from a
 * backend reply, are found by key and language, and reach the screen through a component beside a
 * label or world text. Loading needs frames to run, so components may start before there are
 * words.
 */
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_text.h"
#include "sdk/core/language/language_converter.h"
#include "sdk/core/language/localized_text_behaviour.h"
#include "sdk/core/language/localized_translate.h"
#include "tests/sdk/core/backend_test.h"

namespace Velkor::Services::DevTools::Language {
namespace {

using Words = LocalizedTranslate;

class Languages : public BackendTest {
 protected:
  // A nested word is keyed by its innermost group and its own name: "title" in "play" in "menu" is
  // found as "play_title". "rare" has neither English nor French, so a fallback on English fails
  // for it too.
  void LoadWords() {
    Ship(
        "words.json",
        R"({"menu": {"play": {"title": {"en": "Stage {0}", "fr": "étape {0}"}}}, "rare": {"de": "selten"}})");
    Words::Init("", "words.json");
    RunFrames(2);
  }
};

TEST_F(Languages, TheBackendKnowsFewerLanguagesThanTheWords) {
  for (auto [language, local, back] :
       {std::tuple{"French", "fr", "fr"}, {"Portuguese", "pt", "en"}, {"Klingon", "en", "en"}}) {
    host().deviceInfo.language = language;
    EXPECT_EQ(LanguageConverter::GetSystemLanguageFormated(), local);
    EXPECT_EQ(LanguageConverter::GetSystemLanguageFormatedForBack(), back);
  }
}

TEST_F(Languages, WordsFallBackOnEnglishAndSurviveABadReply) {
  EXPECT_THROW(Words::GetLocalized("rare"), std::logic_error);
  LoadWords();
  EXPECT_THROW(Words::GetLocalized("rare", "fr"), std::out_of_range);
  AnswerError("/error", 500);
  // The valid word comes before the bad one, so a loader that stored words while reading would
  // leave half a reply behind.
  AnswerData("/broken", R"({"good": {"en": "Good"}, "bad": 1})");
  AnswerData("/good", R"({"good": {"en": "Good"}})");
  EXPECT_EQ(AwaitCode(Words::LoadBack(server.url("/error"))), 500);
  EXPECT_EQ(AwaitError(Words::LoadBack(server.url("/broken"))), R"("bad" is neither a word nor a group)");
  // There is no German title, so the English one answers, with its placeholder unfilled.
  EXPECT_EQ(Words::GetLocalized("play_title", "de"), "Stage {0}");
  Await(Words::LoadBack(server.url("/good")));
  EXPECT_EQ(Words::GetLocalized("good"), "Good");
  // A good reply replaces the shipped words as a whole, and an unknown key then comes back as
  // itself.
  EXPECT_EQ(Words::GetLocalized("play_title"), "play_title");
}

TEST_F(Languages, ALabelShowsItsWordOnceThereAreWords) {
  host().deviceInfo.language = "French";
  auto& object = NewObject();
  object.Add<engine::ui::Widget>();
  const auto& label = object.Add<engine::ui::Label>("As designed");
  auto& word = object.Add<LocalizedTextBehaviour>();
  word.LocalizedKey = "play_title";
  word.UsesEndedValue = true;
  word.CaseType = TEXTCASE_TYPE::UPPER_CASE;
  RunFrames();
  EXPECT_EQ(label.text(), "As designed");
  LoadWords();
  // The French word "étape {0}" becomes "étape 12" and then upper case, accented letter included.
  word.SetValue(12);
  EXPECT_EQ(label.text(), "ÉTAPE 12");
}

TEST_F(Languages, AWorldTextTakesItsLayerAndAWordIsNeverAFormat) {
  ExpectError(R"(The word "a_b" is there twice)");
  // Both entries make the key "a_b": the first directly, the second as "b" in group "a". The first
  // one stays. Its text would be a broken or huge format, so the plain "{0}" is replaced and the
  // rest is left as it stands.
  Ship("words.json", R"({"a_b": {"en": "{0} {0:999999999} {"}, "a": {"b": {"en": "twice"}}})");
  Words::Init("", "words.json");
  RunFrames(2);

  const auto& text = NewObject().Add<engine::ui::WorldText>();
  auto& word = text.object().Add<LocalizedTextBehaviour>();
  word.LocalizedKey = "a_b";
  word.UsesEndedValue = true;
  word.DefaultValue = "7";
  word.TextMeshSortingLayer = "Front";
  ExpectError("LocalizedText need a Text or TextMesh component !");
  NewObject().Add<LocalizedTextBehaviour>();
  RunFrames();
  EXPECT_EQ(text.text(), "7 {0:999999999} {");
  EXPECT_EQ(text.sortingLayer(), "Front");
}

}  // namespace
}  // namespace Velkor::Services::DevTools::Language
