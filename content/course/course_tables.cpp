/*
 * Turns the three JSON tables of the classic race into pieces and stages, and refuses a table that
 * breaks a rule. Stages name their pieces, so the pieces are read first and each name becomes an
 * index into them.
 */
#include "content/course/course_tables.h"

namespace content {
namespace {

using engine::DataValue;
using game::PatternController;

std::vector<Piece> ReadPieces(const DataValue& table, Piece::Use use) {
  std::vector<Piece> pieces;
  for (const DataValue& entry : table.Items()) {
    Piece piece = Piece::Read(entry, use);
    // Stages look a piece up by name, so a name may occur once in a table.
    if (std::ranges::count(pieces, piece.name, &Piece::name) > 0) entry["name"].Refuse("is taken");
    pieces.push_back(std::move(piece));
  }
  if (pieces.empty()) table.Refuse("must hold a piece");
  return pieces;
}

game::Stage ReadStage(const DataValue& entry, const std::vector<Piece>& pieces) {
  game::Stage stage;
  for (const DataValue& name : entry.Items()) {
    const auto piece = std::ranges::find(pieces, name.AsText(), &Piece::name);
    if (piece == pieces.end()) name.Refuse("is the name of no piece");
    stage.PatternIndex.push_back(static_cast<int>(piece - pieces.begin()));
  }
  // A stage without names passes and keeps an empty list; one with two or four names is refused.
  if (!stage.PatternIndex.empty() && stage.PatternIndex.size() != PatternController::kPatternsPerStage)
    entry.Refuse("must name three pieces, or none");
  return stage;
}

}  // namespace

CourseTables CourseTables::Load() {
  return Read(DataValue::Load("courses/tutorial.json"), DataValue::Load("courses/pieces.json"),
              DataValue::Load("courses/stages.json"));
}

CourseTables CourseTables::Read(const DataValue& tutorial, const DataValue& pieces, const DataValue& stages) {
  CourseTables tables{ReadPieces(tutorial, Piece::Use::Tutorial), ReadPieces(pieces, Piece::Use::Normal)};
  if (tables.tutorial.size() != PatternController::kTutorialStages) tutorial.Refuse("must hold two pieces");
  for (const DataValue& entry : stages.Items()) tables.stages.push_back(ReadStage(entry, tables.pieces));
  // There are two tutorial stages, so the table needs at least three entries.
  if (tables.stages.size() <= PatternController::kTutorialStages)
    stages.Refuse("must go beyond the tutorial");
  return tables;
}

}  // namespace content
