/*
 * Decides whether a radical is called by the right name in a given kanji. One table gives names by
 * radical number and place, the other gives the place for kanji whose radical name varies.
 * RadicalNameFault joins them: it asks whether the number has a placed row, looks up the kanji's
 * place if so, then fetches the row and compares name and form. The tables must be edited
 * together, since the first placed row added for a number makes its kanji need an entry in the
 * second table.
 */
#include "RadicalNameTable.h"

#include "CheckHelpers.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tools::checks {
namespace {

// A number may have several rows, but each pair of number and place stands once, so row order does
// not change an exact match. A form alone does not identify a radical: 阝 is 163 on the right and
// 170 on the left. A number without an Other row, such as 9, has no name for places beyond those
// listed.
const RadicalName kNames[] = {
    {1, U"一", RadicalPlace::Other, U"いち"},
    {3, U"丶", RadicalPlace::Other, U"てん"},
    {5, U"乙", RadicalPlace::Other, U"おつ"},
    {6, U"亅", RadicalPlace::Other, U"はねぼう"},
    {8, U"亠", RadicalPlace::Top, U"なべぶた"},
    {9, U"亻", RadicalPlace::Left, U"にんべん"},
    {9, U"𠆢", RadicalPlace::Top, U"ひとやね"},
    {10, U"儿", RadicalPlace::Bottom, U"ひとあし"},
    {15, U"冫", RadicalPlace::Left, U"にすい"},
    {16, U"几", RadicalPlace::Other, U"つくえ"},
    {18, U"刂", RadicalPlace::Right, U"りっとう"},
    {18, U"刀", RadicalPlace::Other, U"かたな"},
    {19, U"力", RadicalPlace::Other, U"ちから"},
    {20, U"勹", RadicalPlace::Enclosure, U"つつみがまえ"},
    {21, U"匕", RadicalPlace::Other, U"さじのひ"},
    {24, U"十", RadicalPlace::Other, U"じゅう"},
    {26, U"卩", RadicalPlace::Right, U"ふしづくり"},
    {29, U"又", RadicalPlace::Other, U"また"},
    {30, U"口", RadicalPlace::Left, U"くちへん"},
    {30, U"口", RadicalPlace::Other, U"くち"},
    {31, U"囗", RadicalPlace::Enclosure, U"くにがまえ"},
    {32, U"土", RadicalPlace::Left, U"つちへん"},
    {32, U"土", RadicalPlace::Other, U"つち"},
    {33, U"士", RadicalPlace::Other, U"さむらい"},
    {37, U"大", RadicalPlace::Other, U"だい"},
    {38, U"女", RadicalPlace::Left, U"おんなへん"},
    {38, U"女", RadicalPlace::Other, U"おんな"},
    {39, U"子", RadicalPlace::Left, U"こへん"},
    {40, U"宀", RadicalPlace::Top, U"うかんむり"},
    {41, U"寸", RadicalPlace::Other, U"すん"},
    {44, U"尸", RadicalPlace::Hanging, U"しかばね"},
    {46, U"山", RadicalPlace::Other, U"やま"},
    {50, U"巾", RadicalPlace::Left, U"きんべん"},
    {50, U"巾", RadicalPlace::Other, U"はば"},
    {51, U"干", RadicalPlace::Other, U"かん"},
    {53, U"广", RadicalPlace::Hanging, U"まだれ"},
    {54, U"廴", RadicalPlace::Wrap, U"えんにょう"},
    {56, U"弋", RadicalPlace::Enclosure, U"しきがまえ"},
    {57, U"弓", RadicalPlace::Left, U"ゆみへん"},
    {57, U"弓", RadicalPlace::Other, U"ゆみ"},
    {59, U"彡", RadicalPlace::Right, U"さんづくり"},
    {60, U"彳", RadicalPlace::Left, U"ぎょうにんべん"},
    {61, U"忄", RadicalPlace::Left, U"りっしんべん"},
    {61, U"心", RadicalPlace::Other, U"こころ"},
    {62, U"戈", RadicalPlace::Right, U"ほこづくり"},
    {63, U"戸", RadicalPlace::Other, U"と"},
    {64, U"扌", RadicalPlace::Left, U"てへん"},
    {64, U"手", RadicalPlace::Other, U"て"},
    {66, U"攵", RadicalPlace::Right, U"のぶん"},
    {69, U"斤", RadicalPlace::Right, U"おのづくり"},
    {69, U"斤", RadicalPlace::Other, U"おの"},
    {72, U"日", RadicalPlace::Left, U"にちへん"},
    {72, U"日", RadicalPlace::Other, U"にち"},
    {75, U"木", RadicalPlace::Left, U"きへん"},
    {75, U"木", RadicalPlace::Other, U"き"},
    {76, U"欠", RadicalPlace::Other, U"あくび"},
    {80, U"毋", RadicalPlace::Other, U"なかれ"},
    {85, U"氵", RadicalPlace::Left, U"さんずい"},
    {85, U"水", RadicalPlace::Other, U"みず"},
    {86, U"火", RadicalPlace::Left, U"ひへん"},
    {86, U"灬", RadicalPlace::Bottom, U"れっか"},
    {86, U"火", RadicalPlace::Other, U"ひ"},
    {94, U"犭", RadicalPlace::Left, U"けものへん"},
    {102, U"田", RadicalPlace::Left, U"たへん"},
    {102, U"田", RadicalPlace::Other, U"た"},
    {104, U"疒", RadicalPlace::Hanging, U"やまいだれ"},
    {107, U"皮", RadicalPlace::Other, U"けがわ"},
    {108, U"皿", RadicalPlace::Other, U"さら"},
    {109, U"目", RadicalPlace::Left, U"めへん"},
    {109, U"目", RadicalPlace::Other, U"め"},
    {111, U"矢", RadicalPlace::Left, U"やへん"},
    {111, U"矢", RadicalPlace::Other, U"や"},
    {112, U"石", RadicalPlace::Left, U"いしへん"},
    {112, U"石", RadicalPlace::Other, U"いし"},
    {113, U"礻", RadicalPlace::Left, U"しめすへん"},
    {113, U"示", RadicalPlace::Other, U"しめす"},
    {115, U"禾", RadicalPlace::Left, U"のぎへん"},
    {116, U"穴", RadicalPlace::Top, U"あなかんむり"},
    {118, U"竹", RadicalPlace::Top, U"たけかんむり"},
    {119, U"米", RadicalPlace::Left, U"こめへん"},
    {119, U"米", RadicalPlace::Other, U"こめ"},
    {120, U"糸", RadicalPlace::Left, U"いとへん"},
    {122, U"罒", RadicalPlace::Top, U"あみがしら"},
    {123, U"羊", RadicalPlace::Other, U"ひつじ"},
    {124, U"羽", RadicalPlace::Other, U"はね"},
    {127, U"耒", RadicalPlace::Left, U"すきへん"},
    {130, U"月", RadicalPlace::Other, U"にくづき"},
    {137, U"舟", RadicalPlace::Left, U"ふねへん"},
    {140, U"艹", RadicalPlace::Top, U"くさかんむり"},
    {142, U"虫", RadicalPlace::Left, U"むしへん"},
    {142, U"虫", RadicalPlace::Other, U"むし"},
    {145, U"衤", RadicalPlace::Left, U"ころもへん"},
    {145, U"衣", RadicalPlace::Other, U"ころも"},
    {147, U"見", RadicalPlace::Other, U"みる"},
    {148, U"角", RadicalPlace::Left, U"つのへん"},
    {148, U"角", RadicalPlace::Other, U"つの"},
    {149, U"言", RadicalPlace::Left, U"ごんべん"},
    {149, U"言", RadicalPlace::Other, U"げん"},
    {154, U"貝", RadicalPlace::Left, U"かいへん"},
    {154, U"貝", RadicalPlace::Other, U"かい"},
    {157, U"足", RadicalPlace::Left, U"あしへん"},
    {158, U"身", RadicalPlace::Left, U"みへん"},
    {159, U"車", RadicalPlace::Left, U"くるまへん"},
    {159, U"車", RadicalPlace::Other, U"くるま"},
    {162, U"辶", RadicalPlace::Wrap, U"しんにょう"},
    {163, U"阝", RadicalPlace::Right, U"おおざと"},
    {164, U"酉", RadicalPlace::Left, U"とりへん"},
    {167, U"金", RadicalPlace::Left, U"かねへん"},
    {167, U"金", RadicalPlace::Other, U"かね"},
    {169, U"門", RadicalPlace::Enclosure, U"もんがまえ"},
    {170, U"阝", RadicalPlace::Left, U"こざとへん"},
    {172, U"隹", RadicalPlace::Other, U"ふるとり"},
    {173, U"雨", RadicalPlace::Top, U"あめかんむり"},
    {174, U"青", RadicalPlace::Other, U"あお"},
    {177, U"革", RadicalPlace::Left, U"かわへん"},
    {181, U"頁", RadicalPlace::Right, U"おおがい"},
    {183, U"飛", RadicalPlace::Other, U"とぶ"},
    {184, U"食", RadicalPlace::Left, U"しょくへん"},
    {187, U"馬", RadicalPlace::Left, U"うまへん"},
    {187, U"馬", RadicalPlace::Other, U"うま"},
    {195, U"魚", RadicalPlace::Left, U"うおへん"},
    {196, U"鳥", RadicalPlace::Other, U"とり"},
    {199, U"麦", RadicalPlace::Wrap, U"ばくにょう"},
    {199, U"麦", RadicalPlace::Other, U"むぎ"},
    {203, U"黒", RadicalPlace::Other, U"くろ"},
    {209, U"鼻", RadicalPlace::Left, U"はなへん"},
    {209, U"鼻", RadicalPlace::Other, U"はな"},
};

// One place with the run of kanji that take it; the string is searched by single code point, so
// the order within it carries no meaning.
struct KanjiOfPlace {
    RadicalPlace place;
    std::u32string_view kanji;
};

// Only the kanji whose radical is named by its place.
const KanjiOfPlace kPlaces[] = {
    {RadicalPlace::Left,
         U"仏仕他付代仮仲件任休伝伸似佇位低住体何作使例供便係信俳俵借値停健側働億優儲冴冷叩"
         U"叫叱吐吠吸吹呟味呼咲咳唄唱啜喉喋喘喫嗅嗜嘆嘘噂噛噴囁地坂均坊坪垢垣埃埋城域堀堤場"
         U"塔塩境増墳壇壌好如妊妹姉始姓姫娘娯婚婦媒嫁嫌嬉嬢孫帆帳帽幅幌引弥弦弧張強弾役彼往"
         U"征径待律後徐徒従得御復循微徳徴徹快怖性怪恒恨悔悦悩情惜惨愉慌慎慣憎憤憧打扱技投折"
         U"抜抱押担拍拓招拝拡拭拾持指振捧捨授採探接控推掻揃描提揮損摘撒撫操擽明映昧昨昭時晒"
         U"晩晴暁暇暖暗曖曙曜札机杉材村杖杭杯杵松板枕枝枠柄柚柱柳柵柿校株根格桃桐桜桶梅梢梯"
         U"械棒棚植検椿楔極構槌槍標模横樹樽橋機櫂櫛汗汚池決沖河油治沿法波泣注泳洗活流浅浜浮"
         U"浴海消涎涙液深混清渚減渡温測港湖湯満源溜溢滲漁演漕漢激濃濡灯炉炊焼煙煤燃燥燭燻爆"
         U"犯狂狐狙狩独狭狸猛猟猫猶猿獄獲畦眠眩眺眼睡睦瞬瞭瞳短砂研砕砥砲破硝硫硬硯碇碑確磁"
         U"磯礎礼社祈祉祐祖祝神祠祥禅禍福私秋科秒秘租称移程税稚種稲稼稿穂積穏粉粋粒粗粘粧精"
         U"糊糖糠糧紀約紅納純紙級細終組絆経結絡給統絵絹継続綱綴綻綿総線締編練縁縋縞縦縫縮績"
         U"繋織繕耕航般舵舶舷船艇艦虻蚊蛇蛙蛛蛭蛸蛾蜂蜘蝉蝶蝿蟻袖被袴裕補裸裾複褐襟解触計討"
         U"訓記訪設許訳訴証評詞試詩詫話詳誌認語誤説読課調談諸諺講謝議譲財販貯賄賊賠賦賭購贈"
         U"距跡跨路跳践踊踏踪踵蹄蹴躍躓躾軌軒転軸軽較輔輪輸轄轍酌配酎酔酢酪酬酵酸醜醸釘針釣"
         U"鈍鈴鉄鉋鉱銀銅銭鋏鋭鋸鋼錆錐錠錨錯録鍋鍛鍬鍵鎌鎖鎧鏡鐘阪防附降限陛院陣除陥陰陳陶"
         U"陸険陽隅隆隊階隔際障隠隣靴鞄鞍鞘鞭飢飯飲飴飼飽飾餅餌餓餡館駄駅駆駐駒騎騒験鮎鮪鮫"
         U"鮭鮮鯉鯖鯛鯨鯵鰐鰤鰯鰹鰻鱈鱒鱗鼾"},
    {RadicalPlace::Right,
         U"刈列判別利制刷刺刻剃則削剛剣剤副割創危形影恥我改攻救散敬数断畑那邦邪邸郊郎郡部郭"
         U"郵郷都頂頃項順須預頒領頬頭頷頻頼題額顎顔顕願類顧"},
    {RadicalPlace::Top,
         U"亡吊宅宇守安完宗官宙定宝実客室宮害家容宿寂寄密富寒寝察審杏異畳究空突窃窒窓窟窮窯"
         U"竿笑笛笠符第笹筆等筋筏筒答策箇箒算管箱箸節範築簡簪簾簿籍籠罠罪芋芝花芸芹芽苔苗若"
         U"苦英苺茂茎茜茶茸草荷菊菜落葉著葱蒸蓑蔑蔦蔵蕨薄薬藁雪雫雰雲零雷電需震霊霜霞霧露"},
    {RadicalPlace::Bottom,
         U"兄光兎兜含塵壁妻姿帯忍志忘忠念怒思急恋恐恩息恵悠悪悲想意感態慮憲挙暦暮染栗梟点烈"
         U"無焦然煎照熊熟熱燕省砦祭粟蟹装誓貧貪貰費鑿"},
    {RadicalPlace::Hanging,
         U"尻届履庁広庇床序底店府度座庫庭庶康庸廃廉廊疫疲疼疾病症痕痘痛痢痣痴痺瘍療癒癖"},
    {RadicalPlace::Wrap,
         U"延辺込辿迎近返述迷追退送逃逆途通速造連週進遂遅遊運過道達違遠適選遺避還麹"},
    {RadicalPlace::Enclosure,
         U"包困囲式閉開閑間関閣閥閲闘"},
    {RadicalPlace::Other,
         U"刃垂布席弟愛束東氷灰炎眉磨示粥裁角轟"},
};

} // namespace

// Scans for the exact place and keeps the Other row as a fallback. Number 75 with Left gives きへん;
// with Bottom it finds no such row and gives き. Number 9 with Bottom gives nullptr, as 9 has rows
// for Left and Top alone. The pointer refers to the static table, so the caller must not free it.
const RadicalName* RadicalNameAt(int number, RadicalPlace place)
{
    const RadicalName* other = nullptr;
    for (const RadicalName& row : kNames) {
        if (row.number != number)
            continue;
        if (row.place == place)
            return &row;
        // Remembered rather than returned, because the exact row may still follow.
        if (row.place == RadicalPlace::Other)
            other = &row;
    }
    return other;
}

// A single placed row is enough: 8 has just a Top row and still counts, while 130 has just an
// Other row and does not.
bool RadicalNameHasPlaces(int number)
{
    return std::any_of(std::begin(kNames), std::end(kNames),
        [number](const RadicalName& row) { return row.number == number && row.place != RadicalPlace::Other; });
}

// Looks up by kanji alone, without the radical number, so a kanji can have one place here. If it
// were entered under two places, the earlier entry would win.
std::optional<RadicalPlace> PlaceOfRadical(char32_t kanji)
{
    for (const KanjiOfPlace& entry : kPlaces)
        if (entry.kanji.find(kanji) != std::u32string_view::npos)
            return entry.place;
    // Not the same as RadicalPlace::Other, which is an entry of its own: 東 is listed there and so
    // gets the name き, while an unlisted kanji ends as a fault in RadicalNameFault.
    return std::nullopt;
}

std::optional<int> RadicalNumberOfName(std::u32string_view name)
{
    const auto found = std::find_if(std::begin(kNames), std::end(kNames), [name](const RadicalName& row) { return row.name == name; });
    // The int is wrapped by hand because the two arms of the conditional would otherwise have no
    // common type.
    return found == std::end(kNames) ? std::nullopt : std::optional<int>(found->number);
}

std::string PlaceText(RadicalPlace place)
{
    // Indexed by the enum value, so the texts must keep the order of RadicalPlace, from Left at 0
    // to Other at 7; a new place needs its text at the same position.
    static constexpr std::array<const char*, 8> texts {"on the left", "on the right", "on top", "at the bottom",
        "hanging over it", "wrapping it", "enclosing it", "elsewhere"};
    return texts[static_cast<std::size_t>(place)];
}

// For 村 with radical 75, an empty form and the name き, the place is Left and the row is きへん, so
// the text reads "村: its radical on the left is 木_きへん, not き". The same call with きへん returns
// nullopt.
std::optional<std::string> RadicalNameFault(int number, char32_t kanji, std::u32string_view form, std::u32string_view name)
{
    const std::string shown = Utf8(std::u32string(1, kanji));
    // Stays Other for a number without placed rows, so those kanji need no entry in the place
    // table.
    RadicalPlace place = RadicalPlace::Other;
    if (RadicalNameHasPlaces(number)) {
        const std::optional<RadicalPlace> reviewed = PlaceOfRadical(kanji);
        if (!reviewed)
            return shown + " has no reviewed place of its radical " + std::to_string(number);
        place = *reviewed;
    }
    // A listed place can still lack a row of its own: 染 is Bottom, radical 75 has no Bottom row,
    // so it is checked against the Other name き.
    const RadicalName* row = RadicalNameAt(number, place);
    if (!row)
        return "radical " + std::to_string(number) + " has no reviewed name " + PlaceText(place) + " (" + shown + ")";
    // An empty form skips the form test; otherwise it must equal the row exactly, so 人 for radical
    // 9 on the left is a fault even with the name にんべん.
    if (row->name == name && (form.empty() || row->form == form))
        return std::nullopt;
    return shown + ": its radical " + PlaceText(place) + " is " + Utf8(row->form) + "_" + Utf8(row->name) + ", not "
        + (form.empty() ? "" : Utf8(form) + "_") + Utf8(name);
}

} // namespace tools::checks
