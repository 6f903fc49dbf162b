// Fuzz target: the table loader (lines, header, quoted cells, typed and range-checked cells of
// every kind) and the simple reader's line and cell splits, on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/csv/CSVReader.h"
#include "data/csv/CsvParser.h"
#include "data/csv/CsvText.h"
#include "data/tables/EnemyChart.h"
#include "data/tables/HeroChart.h"
#include "data/tables/ProjectileChart.h"
#include "data/tables/SkillChart.h"
#include "data/tables/StageChart.h"
#include "engine/log/Debug.h"

namespace {

// The loader's row walk for one record class: header names, then each keyed row's cells.
template <typename Record>
void LoadRows(const std::vector<std::string>& lines) {
  const auto names = CsvParser::ExtractNames<Record>(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto cells = CsvText::ConvertLineToColumns(lines[i]);
    if (!cells || cells->empty()) continue;
    const Record record = CsvParser::SetValues<std::string, Record>(names, *cells, "Fuzz", (*cells)[0]);
    (void)record;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Debug::SetEcho(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& line : CSVReader::SplitLines(text)) CSVReader::SplitCells(line);
  const auto lines = CsvText::PolishAndTrimText(text);
  if (!lines.empty()) {
    LoadRows<EnemyChart>(lines);
    LoadRows<HeroChart>(lines);
    LoadRows<ProjectileChart>(lines);
    LoadRows<SkillChart>(lines);
    LoadRows<StageChart>(lines);
  }
  // The warnings of one input are not kept for the next.
  engine::Debug::ClearCapture();
  return 0;
}
