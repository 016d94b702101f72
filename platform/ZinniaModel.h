#pragma once

#include "InkFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace zinnia {
class Recognizer;
}

namespace platform {

// A handwriting model loaded into zinnia, and the classification of one character.
class ZinniaModel final {
public:
    using Point = InkFrame::Point;
    using Stroke = InkFrame::Stroke;
    struct Candidate {
        std::string value; // UTF-8 text of the class
        float score = 0;
    };

    ZinniaModel();
    ~ZinniaModel();
    ZinniaModel(const ZinniaModel&) = delete;
    ZinniaModel& operator=(const ZinniaModel&) = delete;

    // False (and the reason in Error()) when the file is missing or not a model.
    bool Open(const std::string& path);
    bool isOpen() const { return open_; }
    const std::string& Error() const { return error_; }
    std::size_t ClassCount() const;

    // Candidates best first, each the UTF-8 text of one class, at most `count`.
    // The strokes lie in a square box of the given side, y pointing down.
    std::vector<Candidate> Classify(const std::vector<Stroke>& strokes, int side, std::size_t count) const;

private:
    std::unique_ptr<zinnia::Recognizer> recognizer_;
    bool open_ = false;
    std::string error_;
};

} // namespace platform
