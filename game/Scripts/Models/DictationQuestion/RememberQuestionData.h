#pragma once
// The 80 distinct kanji from which the memory question draws.
#include <string>

namespace game {

class RememberQuestionData final {
public:
    RememberQuestionData() = delete;

    static inline const std::u16string Kanji =
        u"一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人"
        u"水正生青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六";
};

} // namespace game
