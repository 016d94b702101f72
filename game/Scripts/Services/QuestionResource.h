#pragma once
// Reads a question resource ("Json/...") and maps it onto its record, anew on every call.
#include <string>

#include "Framework/NullReferenceException.h"
#include "Resources/Resources.h"
#include "Resources/TextAsset.h"
#include "Json/JsonUtility.h"

namespace game {

class QuestionResource final {
public:
    QuestionResource() = delete;

    // NullReferenceException when the resource is missing; a malformed one fails with the mapper's error.
    template <class T>
    static T Load(const std::string& path)
    {
        const auto asset = engine::Resources::Load<engine::TextAsset>(path);
        if (!asset)
            throw NullReferenceException("question resource not found: " + path);
        return engine::JsonUtility::FromJson<T>(*asset);
    }
};

} // namespace game
