/*
 * Loads a handwriting model into a zinnia recognizer and ranks the classes for one drawn
 * character. Open must succeed first: until then Classify returns no candidates and ClassCount
 * returns zero. Classify copies the strokes into a zinnia character, runs the recognizer and
 * copies the results out, so the candidates outlive zinnia's own objects.
 */
#include "ZinniaModel.h"

#include <zinnia.h>

#include <filesystem>

namespace platform {

ZinniaModel::ZinniaModel() : recognizer_(zinnia::Recognizer::create()) {}

// Defined here because the header only declares zinnia::Recognizer, and unique_ptr needs the
// complete type to delete it.
ZinniaModel::~ZinniaModel() = default;

bool ZinniaModel::Open(const std::string& path)
{
    // Cleared first, so a failed Open leaves the model closed even if an earlier one had
    // succeeded.
    open_ = false;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        error_ = "no model file at " + path;
        return false;
    }
    if (!recognizer_->open(path.c_str())) {
        error_ = "cannot load the model " + path + ": " + recognizer_->what();
        return false;
    }
    open_ = true;
    error_.clear();
    return true;
}

std::size_t ZinniaModel::ClassCount() const { return open_ ? recognizer_->size() : 0; }

std::vector<ZinniaModel::Candidate> ZinniaModel::Classify(
    const std::vector<Stroke>& strokes, int side, std::size_t count) const
{
    std::vector<Candidate> candidates;
    if (!open_ || strokes.empty() || count == 0) {
        return candidates;
    }
    // The caller owns what zinnia creates here and what classify returns; the smart pointers free
    // both on every way out.
    const std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    character->set_width(static_cast<std::size_t>(side));
    character->set_height(static_cast<std::size_t>(side));
    std::size_t id = 0;
    for (const Stroke& stroke : strokes) {
        // An empty stroke uses up no id, so the ids stay consecutive: strokes of 5, 0 and 3 points
        // give ids 0 and 1.
        if (stroke.empty()) {
            continue;
        }
        for (const Point& point : stroke) {
            character->add(id, point.x, point.y);
        }
        ++id;
    }
    // Strokes were passed, but none held a point, so there is nothing to classify.
    if (id == 0) {
        return candidates;
    }
    const std::unique_ptr<zinnia::Result> result(recognizer_->classify(*character, count));
    if (!result) {
        return candidates;
    }
    candidates.reserve(result->size());
    for (std::size_t i = 0; i < result->size(); ++i) {
        candidates.push_back({result->value(i), result->score(i)});
    }
    return candidates;
}

} // namespace platform
