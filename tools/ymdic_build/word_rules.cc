/*
 * Checks the rows of the word rule table once, in Set, and then answers for each word which change
 * applies. Set turns every row into a Row with its names resolved to numbers, and stops at the
 * first bad line. The query methods all go through First, which returns the earliest row of one
 * action whose pattern matches, so row order is priority within an action. ApplyAccentRule is the
 * one query that edits its caller's data, with RuleFor choosing the code to write.
 */
#include "tools/ymdic_build/word_rules.h"

#include <algorithm>
#include <string_view>

#include "base/utf8.h"
#include "dictionary/accent_rule.h"
#include "dictionary/token_record.h"
#include "notation/mora_code_table.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The same number as the limit on mora codes in word_mapping.cc: an accent is a position among
// them.
constexpr int kMaxAccent = 31;

Status LineError(const RuleRow& row, const std::string& message) {
  return Status::Error("line " + std::to_string(row.line) + ": " + message);
}

// "COND:RULE" into a condition and a code; false for unknown names.
bool ParseAttribute(std::string_view text, int* condition, std::string_view* rule) {
  // Splits at the first colon. The rule is a view into text, so the string behind text must
  // outlive it.
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  *rule = text.substr(colon + 1);
  return RuleConditionNamed(text.substr(0, colon), condition);
}

// The code of a mark by its name, 0 for none.
uint8_t MarkNamed(const std::string& name) {
  // Zero stands for an unknown name, so no mark can have the code 0: Set would refuse it, and Map
  // would take it for no mark.
  static const struct {
    const char* name;
    uint8_t code;
  } kMarks[] = {
      {"period", kPeriodCode}, {"comma", kCommaCode},   {"space", kSlashCode},
      {"question", kQuestionCode}, {"silent", kSilentCode},
  };
  for (const auto& mark : kMarks)
    if (name == mark.name) return mark.code;
  return 0;
}

}  // namespace

Status WordRules::Set(const std::vector<RuleRow>& rows, const KanaReader& reader) {
  // Replaces any earlier rules. Pointers that First or Reading gave out before are no longer
  // valid.
  rows_.clear();
  for (const RuleRow& line : rows) {
    Row row;
    if (!row.pattern.Parse(line.fields[0]))
      return LineError(line, "unreadable feature pattern \"" + line.fields[0] + "\"");
    const std::string& action = line.fields[1];
    const std::string& value = line.fields[2];
    if (action == "id_class" || action == "class") {
      row.action = action == "class" ? Action::kClass : Action::kIdClass;
      row.number = PosClassNamed(value);
      if (row.number == kNoPosClass) return LineError(line, "unknown class \"" + value + "\"");
    } else if (action == "reading") {
      row.action = Action::kReading;
      row.reading = Utf16(value);
      std::vector<uint8_t> codes;
      // The codes are only a test that the reading can be read and is not empty. The text itself
      // is kept, because the mapper reads it again and also needs it for the compound joins.
      if (!reader.Read(row.reading, &codes) || codes.empty())
        return LineError(line, "unreadable reading \"" + value + "\"");
    } else if (action == "mark") {
      row.action = Action::kMark;
      row.number = MarkNamed(value);
      if (row.number == 0) return LineError(line, "unknown mark \"" + value + "\"");
    } else if (action == "accent") {
      row.action = Action::kAccent;
      // The tests run in this order so that std::stoi gets one or two digits and cannot throw.
      // "07" gives 7, "32" is over the limit and "-1" fails the digit test.
      if (value.empty() || value.size() > 2 ||
          !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
          std::stoi(value) > kMaxAccent)
        return LineError(line, "accent \"" + value + "\" is no number from 0 to 31");
      row.number = std::stoi(value);
    } else if (action == "join") {
      row.action = Action::kJoin;
      if (value != "flat_phrase") return LineError(line, "unknown join \"" + value + "\"");
      row.number = kJoinsFlatPhraseMark;
    } else if (action == "accent_rule") {
      row.action = Action::kAccentRule;
      std::string_view text = value;
      if (text[0] == '+' || text[0] == '?') {
        row.change = text[0] == '+' ? RuleChange::kPrepend : RuleChange::kIfNone;
        text.remove_prefix(1);
      }
      std::string_view rule;
      // "*" is handled here and stored as -1, not looked up as a condition name. It is accepted
      // only if a ">" follows, so the other changes always have a real condition.
      const bool anyCondition = text.rfind("*:", 0) == 0;
      if (anyCondition) {
        row.condition = -1;
        rule = text.substr(2);
      } else if (!ParseAttribute(text, &row.condition, &rule)) {
        return LineError(line, "no condition:rule in \"" + value + "\"");
      }
      // For "noun:A|B>C" the part before the arrow, "A|B", is split into the codes of from, and
      // "C" becomes the rule that is looked up below.
      if (const size_t arrow = rule.find('>'); arrow != std::string_view::npos) {
        if (row.change != RuleChange::kSet)
          return LineError(line, "a replacement takes no + or ?: \"" + value + "\"");
        row.change = RuleChange::kReplace;
        std::string_view from = rule.substr(0, arrow);
        rule = rule.substr(arrow + 1);
        for (;;) {
          const size_t bar = from.find('|');
          int code;
          if (!AccentRuleNamed(from.substr(0, bar), &code))
            return LineError(line, "unknown rule \"" + std::string(from.substr(0, bar)) + "\"");
          row.from.push_back(code);
          // Has to come before remove_prefix: npos + 1 wraps to 0, which would remove nothing and
          // repeat the last name forever.
          if (bar == std::string_view::npos) break;
          from.remove_prefix(bar + 1);
        }
      } else if (anyCondition) {
        return LineError(line, "only a replacement takes any condition: \"" + value + "\"");
      }
      if (!AccentRuleNamed(rule, &row.code))
        return LineError(line, "unknown rule \"" + std::string(rule) + "\"");
      // A replacement keeps each attribute's condition: the new rule must
      // fit a conditional byte. OwnAccentIfFlat under a condition is
      // written as the word's IfFlatFallAt rule (RuleFor).
      const int condition = row.condition < 0 ? kAfterNoun : row.condition;
      // OwnAccentIfFlat passes although a conditional byte cannot hold it, because RuleFor swaps
      // it for another code once the word's accent is known.
      if (!RuleByteHolds(condition, row.code) && row.code != kRuleOwnAccentIfFlat)
        return LineError(line, "rule " + std::string(rule) + " cannot have condition " +
                                   std::string(text.substr(0, text.find(':'))));
    } else {
      return LineError(line, "unknown action \"" + action + "\"");
    }
    rows_.push_back(std::move(row));
  }
  return Status::Ok();
}

const WordRules::Row* WordRules::First(Action action,
                                       const std::vector<std::string>& fields) const {
  // A linear scan in table order. The pointer goes into rows_ and holds until the next Set.
  for (const Row& row : rows_)
    if (row.action == action && row.pattern.Matches(fields)) return &row;
  return nullptr;
}

PosClass WordRules::IdClass(const std::vector<std::string>& idFields) const {
  const Row* row = First(Action::kIdClass, idFields);
  return row == nullptr ? kNoPosClass : static_cast<PosClass>(row->number);
}

PosClass WordRules::WordClass(const std::vector<std::string>& fields) const {
  const Row* row = First(Action::kClass, fields);
  return row == nullptr ? kNoPosClass : static_cast<PosClass>(row->number);
}

const std::u16string* WordRules::Reading(const std::vector<std::string>& fields) const {
  // The result points into the stored row, so a caller that keeps it past the next Set must copy
  // it.
  const Row* row = First(Action::kReading, fields);
  return row == nullptr ? nullptr : &row->reading;
}

uint8_t WordRules::MarkCode(const std::vector<std::string>& fields) const {
  const Row* row = First(Action::kMark, fields);
  return row == nullptr ? 0 : static_cast<uint8_t>(row->number);
}

bool WordRules::Accent(const std::vector<std::string>& fields, int* accent) const {
  const Row* row = First(Action::kAccent, fields);
  if (row == nullptr) return false;
  *accent = row->number;
  return true;
}

int WordRules::RuleFor(const Row& row, int condition, int accent) {
  // Under kAlways the code is written as it stands, since only a conditional byte needs the detour
  // through the word's accent.
  if (row.code != kRuleOwnAccentIfFlat || condition == kAlways) return row.code;
  // "If H = 0, a + A" for the word's own accent A: a flat word changes
  // nothing; an accent beyond the IfFlatFallAt rules has no code.
  if (accent == 0) return kRuleNoEffect;
  // kRuleDefault is the answer for an accent without such a rule. It becomes -1, so callers must
  // ask RuleByteHolds before they encode the result. An accent of 3 gives the rule for 3, while 7
  // gives -1.
  const int code = IfFlatFallAtRule(accent);
  return code == kRuleDefault ? -1 : code;
}

void WordRules::ApplyAccentRule(const std::vector<std::string>& fields, int accent,
                                std::vector<uint8_t>* bytes) const {
  const Row* row = First(Action::kAccentRule, fields);
  if (row == nullptr) return;
  if (row->change == RuleChange::kReplace) {
    // Each byte is looked at once and keeps its own condition, so a rule just written is not
    // replaced again. With "*:A>B", the attributes noun:A, verb:C, always:A become noun:B, verb:C,
    // always:A, provided a noun byte can hold B. An empty list stays empty.
    for (uint8_t& byte : *bytes) {
      const int condition = RuleConditionOf(byte);
      const bool conditionMatches =
          row->condition < 0 ? condition != kAlways : condition == row->condition;
      // Uses the condition of the byte, not of the row, which may be -1.
      const int code = RuleFor(*row, condition, accent);
      if (conditionMatches && std::count(row->from.begin(), row->from.end(), RuleCodeOf(byte)) &&
          RuleByteHolds(condition, code))
        byte = EncodeRuleByte(condition, code);
    }
    return;
  }
  const int code = RuleFor(*row, row->condition, accent);
  // A code that the byte cannot hold leaves the word's attributes as they were, even for kSet.
  if (!RuleByteHolds(row->condition, code)) return;
  const uint8_t byte = EncodeRuleByte(row->condition, code);
  // With a new byte n and the bytes x, y, kSet leaves n alone, kPrepend gives n, x, y, and kIfNone
  // changes nothing. On an empty list all three give just n.
  switch (row->change) {
    case RuleChange::kSet:
      bytes->assign(1, byte);
      break;
    case RuleChange::kPrepend:
      bytes->insert(bytes->begin(), byte);
      break;
    case RuleChange::kIfNone:
      if (bytes->empty()) bytes->push_back(byte);
      break;
    // Handled by the early return above; listed so that the switch names every change.
    case RuleChange::kReplace:
      break;
  }
}

uint8_t WordRules::JoinMark(const std::vector<std::string>& fields, uint8_t joinMark) const {
  const Row* row = First(Action::kJoin, fields);
  // The mark passed in, which the mapper takes from the word's id, stands unless a row matches.
  return row == nullptr ? joinMark : static_cast<uint8_t>(row->number);
}

}  // namespace dicbuild
}  // namespace yomiran
