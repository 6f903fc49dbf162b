/*
 * These parts of the reader depend on no record type: the header's templates fetch a table's text
 * here and pass in the table name, plus a line number for a repeated key, to have a problem
 * logged.
 */
#include "data/csv/CsvParser.h"

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

std::optional<std::string> CsvParser::GetCsvData(const std::string& path) { return engine::Resources::LoadText(path); }

void CsvParser::WarnNoData(std::string_view table) {
  engine::Debug::LogWarning("CSV 파싱 에러: " + std::string(table) + " 테이블의 데이터가 존재하지 않음");
}

void CsvParser::WarnEmptyHeader(std::string_view table) {
  engine::Debug::LogWarning("CSV 파싱 에러: " + std::string(table) + "의 이름 행이 비어있음");
}

void CsvParser::WarnDuplicateKey(std::string_view table, int lineNo) {
  engine::Debug::LogWarning(std::string(table) + " 테이블 " + std::to_string(lineNo) +
                            "행의 키가 중복되었음. 의도라면 Dict의 Value를 배열로 바꾸시오.");
}
