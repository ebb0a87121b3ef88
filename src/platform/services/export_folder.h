#pragma once

#include <filesystem>

#include "platform/services/picture_saver.h"
#include "platform/services/printer.h"

namespace platform {

/// Saves and prints without asking: pictures become files of one folder, and a print job becomes a
/// PDF file there, one A4 page. A line tells the player where each one went.
class ExportFolder final : public PictureSaver, public Printer {
public:
    explicit ExportFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> saveFile(std::string_view name, ByteView content) override;
    void addToPhotoLibrary(const Bitmap& picture) override;

    std::optional<PageSetup> startJob() override;
    void print(const PrintedPage& page) override;

private:
    void saveOrReport(std::string_view name, ByteView content);
    /// A path in the folder that no file has yet.
    std::filesystem::path freePath(std::string_view name) const;

    std::filesystem::path folder_;
};

}  // namespace platform
