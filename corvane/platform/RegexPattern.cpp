// Compiles a pattern with PCRE2 and extracts capture group 1 from subjects. The constructor leaves
// the compiled code and a context carrying both limits in TCompiled; FirstGroup reads them and
// creates fresh match data for each call. The width below has to be defined before pcre2.h, which
// selects its 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <corvane/platform/RegexPattern.h>

#include <corvane/platform/Exception.h>

#include <pcre2.h>

#include <array>

namespace corvane {

namespace {

// Generous for attribute patterns on tag texts, small enough that no subject can hang.
constexpr std::uint32_t MatchLimit = 100000;
constexpr std::uint32_t DepthLimit = 1000;

std::string ErrorMessage(int Code) {
  std::array<PCRE2_UCHAR, 256> buffer{};
  pcre2_get_error_message(Code, buffer.data(), buffer.size());
  return std::string(reinterpret_cast<const char*>(buffer.data()));
}

} // namespace

// Also cleans up when the constructor throws: compiled_ is already built by then, and PCRE2's free
// functions ignore the null Context.
struct TRegexPattern::TCompiled {
  pcre2_code* Code = nullptr;
  pcre2_match_context* Context = nullptr;
  ~TCompiled() {
    pcre2_match_context_free(Context);
    pcre2_code_free(Code);
  }
};

TRegexPattern::TRegexPattern(std::string_view Pattern) : compiled_(std::make_unique<TCompiled>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  compiled_->Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Pattern.data()), Pattern.size(),
                                  PCRE2_UTF | PCRE2_CASELESS, &error, &offset, nullptr);
  if (compiled_->Code == nullptr) {
    throw Exception("Invalid regular expression '" + std::string(Pattern) + "' at offset " +
                    std::to_string(offset) + ": " + ErrorMessage(error));
  }
  compiled_->Context = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(compiled_->Context, MatchLimit);
  pcre2_set_depth_limit(compiled_->Context, DepthLimit);
}

// Defined here because unique_ptr needs the complete TCompiled to delete it.
TRegexPattern::~TRegexPattern() = default;

std::optional<std::string> TRegexPattern::FirstGroup(std::string_view Subject) const {
  using TMatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;
  const TMatchData match(pcre2_match_data_create_from_pattern(compiled_->Code, nullptr), &pcre2_match_data_free);
  const int found = pcre2_match(compiled_->Code, reinterpret_cast<PCRE2_SPTR>(Subject.data()), Subject.size(), 0, 0,
                                match.get(), compiled_->Context);
  // PCRE2 returns the highest group set plus one, so 1 means a match without group 1 and negative
  // values mean no match or an error.
  if (found < 2) return std::nullopt; // no match, a failure, or group 1 did not take part
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match.get());
  // The count alone is not enough: (a)|(b) on "b" returns 3 with group 1 unset.
  if (offsets[2] == PCRE2_UNSET) return std::nullopt;
  return std::string(Subject.substr(offsets[2], offsets[3] - offsets[2]));
}

} // namespace corvane
