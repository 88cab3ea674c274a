#pragma once
// Reads an analytics event file as it grows, for people: each call gives the whole lines
// added since the last one, as readable text (RecordedEvent::Readable), and keeps a line
// without its line break for later, since the writer may be in the middle of it.
//
// A line that is not an event is given as it is, in its place, and counted; it takes the
// time of the event before it, so that merging by time keeps it in place. A file found
// smaller than what was read was trimmed at its cap and replaced: reading starts over
// after the last line given, when that line is still there, else from the top.
//
// A missing file is no error: it has no lines yet.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Veltra {

class AnalyticsEventReader {
public:
    struct Line {
        std::string text;  // readable, or the line as it is when it is no event
        std::string time;  // for merging files in time order
    };

    // source: the name shown for the SDK that wrote the file.
    AnalyticsEventReader(std::string source, std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;

    // Appends the new whole lines; false, with the reason in `error`, when the file is
    // there but cannot be read.
    bool ReadNew(std::vector<Line>& lines, std::string& error);
    // Appends what is left without a line break, for when nothing more will come.
    void TakeUnfinished(std::vector<Line>& lines);

    int DamagedCount() const { return damaged_; }
    // 1-based; 0 while there is none.
    int FirstDamagedLine() const { return firstDamagedLine_; }

private:
    Line Convert(const std::string& raw);
    std::size_t ResumeIndex(const std::vector<std::string>& complete) const;

    std::string source_;
    std::filesystem::path path_;
    std::uintmax_t offset_ = 0;
    std::string pending_;
    std::string lastRaw_;
    std::string lastTime_;
    int lineNumber_ = 0;
    int damaged_ = 0;
    int firstDamagedLine_ = 0;
};

}  // namespace Veltra
