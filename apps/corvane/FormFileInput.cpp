#include "FormFileInput.h"

#include "HostErrors.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::host {

namespace {

// Closes the descriptor on every way out.
class TFileDescriptor {
public:
  explicit TFileDescriptor(int Descriptor) : descriptor_(Descriptor) {}
  ~TFileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  [[nodiscard]] int Get() const { return descriptor_; }

private:
  int descriptor_;
};

[[noreturn]] void Refuse(const std::filesystem::path& Path, std::string_view Reason) {
  throw EInputProblem(fmt::format("{}: {}", Path.string(), Reason));
}

std::string DescribeOpenError(int Error) {
  if (Error == ENOENT) return "no such file";
  return fmt::format("cannot read the file ({})", std::strerror(Error));
}

// What was opened, not what the name pointed to a moment earlier, must be a regular file
// within the limit.
void CheckRegularFile(const std::filesystem::path& Path, int Descriptor, std::uintmax_t MaxBytes) {
  struct stat status {};
  if (::fstat(Descriptor, &status) != 0) Refuse(Path, DescribeOpenError(errno));
  if (S_ISDIR(status.st_mode)) Refuse(Path, "is a directory, not a form file");
  if (!S_ISREG(status.st_mode)) Refuse(Path, "not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > MaxBytes)
    Refuse(Path, fmt::format("the file is {} bytes, more than the limit of {} (--max-file-size)", status.st_size,
                             MaxBytes));
}

// Reads to the end, but never past the limit: the file may grow while it is read.
std::string ReadAll(const std::filesystem::path& Path, int Descriptor, std::uintmax_t MaxBytes) {
  std::string text;
  std::vector<char> buffer(std::size_t{1} << 16);
  while (true) {
    const ssize_t got = ::read(Descriptor, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Refuse(Path, DescribeOpenError(errno));
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > MaxBytes)
      Refuse(Path, fmt::format("the file is more than the limit of {} bytes (--max-file-size)", MaxBytes));
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

} // namespace

void AddInputLimitOptions(CLI::App& Command, TInputLimits& Limits) {
  Command
      .add_option("--max-file-size", Limits.MaxFileBytes,
                  fmt::format("Refuse form files larger than this (default {} bytes; units such as 64MiB allowed)",
                              DefaultMaxFormFileBytes))
      ->transform(CLI::AsSizeValue(false));
  Command
      .add_option("--max-string-size", Limits.MaxStringBytes,
                  fmt::format("Refuse a string value longer than this (default {} bytes; units allowed)",
                              DefaultMaxFormStringBytes))
      ->transform(CLI::AsSizeValue(false));
}

std::string ReadFormText(const std::filesystem::path& Path, const TInputLimits& Limits) {
  // Opened without blocking, so that a named pipe with no writer cannot hold the program.
  const TFileDescriptor file(::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) Refuse(Path, DescribeOpenError(errno));
  CheckRegularFile(Path, file.Get(), Limits.MaxFileBytes);
  // A regular file's reads wait for the disk as they should.
  ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  return ReadAll(Path, file.Get(), Limits.MaxFileBytes);
}

} // namespace corvane::host
