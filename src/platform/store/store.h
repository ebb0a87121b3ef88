#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/value.h"

namespace platform {

/// A named record that survives restarts, kept as one JSON file in the data folder.
///
/// A kill in mid-write leaves the old or the new content. A file that cannot be read is set aside
/// as ".corrupt", and the good copy before it takes its place. The content is only known to be a
/// record: whoever reads it checks the rest with `setAsideUnless`.
class Store {
public:
    /// Whether a record is one that the store's writer could have left. An empty one passes.
    using Check = std::function<bool(const Record&)>;

    /// Reads the file, if there is one. With an empty path the store lives in memory only.
    explicit Store(std::filesystem::path file);

    /// Change it freely, then `flush`.
    Record data;

    /// Writes the data unless it is unchanged. A failure gives false, is reported once, and leaves
    /// the file as it was.
    bool flush();
    /// The last write failed, so the file holds less than the data.
    bool isBehind() const { return failing_; }

    /// Content that fails the check goes the way of an unreadable file: it is set aside, never
    /// overwritten, and the copy before it takes its place if that passes, or else nothing does.
    /// Content that passes is left as it is.
    void setAsideUnless(const Check& possible);

private:
    /// What the file holds, and so what has to become of it before it is replaced.
    enum class Content { NothingToKeep, Good, Unreadable };

    void load();
    /// Reports what is wrong with the file and puts the previous copy, or nothing, in its place.
    void replaceContent(std::string_view fault, std::optional<Record> previous);
    std::error_code write(const std::string& json);

    std::filesystem::path file_;
    Content content_ = Content::NothingToKeep;
    /// The JSON text of what the file holds.
    std::string saved_ = "{}";
    bool failing_ = false;
};

/// The run's store of that name, opened on first use. Any name stays inside the data folder.
Store& localStore(std::string_view name);

/// Flushes every open store; for the end of the run.
void flushStores();

}  // namespace platform
