#include "platform/store/store.h"

#include <map>
#include <optional>

#include "platform/codec/address.h"
#include "platform/codec/json.h"
#include "platform/codec/limits.h"
#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/store/disk.h"
#include "platform/store/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct OpenStores {
    std::map<std::string, Store, std::less<>> byName;
};

fs::path previousCopyOf(const fs::path& file) {
    return fs::path(file) += ".bak";
}

/// Whatever stands under the name, if anything does: a link that leads nowhere, or round in a
/// loop, is there to be set aside as much as a file that cannot be read.
bool isPresent(const fs::path& path) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(path, unknown));
}

std::optional<Record> readRecord(const fs::path& file) {
    const auto content = readFile(file, kMaxDecodedBytes);
    const auto value = content ? parseJson(asText(*content)) : std::nullopt;
    return value && value->isRecord() ? std::optional(value->record()) : std::nullopt;
}

/// Gives the file a second name, so that it is never missing under its first.
void keepPreviousCopy(const fs::path& file) {
    const fs::path copy = previousCopyOf(file);
    std::error_code error;
    fs::remove(copy, error);
    if (fs::create_hard_link(file, copy, error); error) {
        fs::copy_file(file, copy, error);
    }
}

std::error_code setAside(const fs::path& file) {
    fs::path aside = fs::path(file) += ".corrupt";
    for (int number = 2; isPresent(aside); ++number) {
        aside = fs::path(file) += ".corrupt" + std::to_string(number);
    }
    std::error_code error;
    if (fs::create_hard_link(file, aside, error); error) {
        fs::rename(file, aside, error);
    }
    return error;
}

/// The failure of a record that the store could not read back.
std::error_code beyondLimits() {
    class Category final : public std::error_category {
    public:
        const char* name() const noexcept override { return "store"; }
        std::string message(int /*code*/) const override {
            return "the record is larger, or nested deeper, than a store may hold";
        }
    };
    static const Category category;
    return {1, category};
}

}  // namespace

Store::Store(fs::path file) : file_(std::move(file)) {
    if (isPresent(file_)) {
        load();
    }
}

bool Store::flush() {
    if (file_.empty()) {
        return true;
    }
    // A good file must not give way to one that the next start would refuse.
    std::optional<std::string> json = toJsonWithinLimits(data);
    if (json == saved_) {
        return true;
    }
    const std::error_code error = json ? write(*json) : beyondLimits();
    if (!error) {
        saved_ = std::move(*json);
    } else if (!failing_) {
        report("cannot save " + file_.string() + ": " + error.message());
    }
    failing_ = static_cast<bool>(error);
    return !error;
}

void Store::load() {
    if (auto record = readRecord(file_)) {
        content_ = Content::Good;
        data = std::move(*record);
        saved_ = toJson(data);
        return;
    }
    replaceContent("cannot be read", readRecord(previousCopyOf(file_)));
}

void Store::setAsideUnless(const Check& possible) {
    if (possible(data)) {
        return;
    }
    auto previous = file_.empty() ? std::nullopt : readRecord(previousCopyOf(file_));
    if (previous && !possible(*previous)) {
        previous.reset();
    }
    replaceContent("holds what cannot be true", std::move(previous));
}

void Store::replaceContent(std::string_view fault, std::optional<Record> previous) {
    report(file_.string() + " " + std::string(fault) + " and is set aside" +
           (previous ? "; the copy before it takes its place" : ""));
    // A file that is not there yet has nothing to set aside.
    if (isPresent(file_)) {
        content_ = Content::Unreadable;
    }
    data = std::move(previous).value_or(Record());
    saved_.clear();
    flush();
}

std::error_code Store::write(const std::string& json) {
    if (content_ == Content::Good) {
        keepPreviousCopy(file_);
    } else if (content_ == Content::Unreadable) {
        if (const std::error_code error = setAside(file_)) {
            return error;
        }
        content_ = Content::NothingToKeep;
    }
    const std::error_code error = writeFileAtomically(file_, asBytes(json));
    if (!error) {
        content_ = Content::Good;
    }
    return error;
}

Store& localStore(std::string_view name) {
    const fs::path& folder = folders().data;
    const fs::path file = folder.empty() ? folder : folder / (percentEncode(name) + ".json");
    return perRun<OpenStores>().byName.try_emplace(std::string(name), file).first->second;
}

void flushStores() {
    for (auto& [name, store] : perRun<OpenStores>().byName) {
        store.flush();
    }
}

}  // namespace platform
