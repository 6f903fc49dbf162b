#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/CsvCell.h"

// One column of a record class as the loader sees it: the property's exact name and the setter
// that converts a cell by the property's value type.
template <typename R>
struct CsvColumn {
  std::string_view name;
  void (*assign)(R& record, std::string_view cell, const CsvCellContext& context);
};

// The descriptor table of a record class: its name (the table name of the warnings) and one
// column per property, in declaration order.
template <typename R>
struct CsvColumns {
  std::string_view recordName;
  std::vector<CsvColumn<R>> columns;

  const CsvColumn<R>* Find(std::string_view name) const {
    for (const auto& c : columns)
      if (c.name == name) return &c;
    return nullptr;
  }
};

template <auto Member>
struct CsvMemberSetter;

template <typename R, typename T, T R::*Member>
struct CsvMemberSetter<Member> {
  static void Assign(R& record, std::string_view cell, const CsvCellContext& context) {
    CsvCell::Assign(record.*Member, cell, context);
  }
};

// The limits are whole numbers: every compiler the game builds with takes those as template
// arguments.
template <auto Member, long long Lo, long long Hi>
struct CsvRangedSetter;

template <typename R, typename T, T R::*Member, long long Lo, long long Hi>
struct CsvRangedSetter<Member, Lo, Hi> {
  static void Assign(R& record, std::string_view cell, const CsvCellContext& context) {
    T value = record.*Member;
    CsvCell::Assign(value, cell, context);
    if (CsvCell::InRange(value, static_cast<double>(Lo), static_cast<double>(Hi), cell, context))
      record.*Member = std::move(value);
  }
};

// A column bound to a data member; the property name is the member's name, letter for letter.
#define CSV_COLUMN(Record, Member) \
  CsvColumn<Record> { #Member, &CsvMemberSetter < &Record::Member> ::Assign }

// A number column whose values (every element of a list) must lie in [Lo, Hi]: the ones that
// reach the physics engine, the renderer or a timer. A cell outside is a bad cell: a warning,
// and the member keeps its default.
#define CSV_COLUMN_IN(Record, Member, Lo, Hi) \
  CsvColumn<Record> { #Member, &CsvRangedSetter < &Record::Member, static_cast<long long>(Lo), static_cast<long long>(Hi)> ::Assign }
