/*
 * Turns the results of a test into a rank, a degree title, a grade name and a comment by table
 * lookup. Levels become points that add up to a rating, and the rating, with two flags about the
 * answers, becomes a rank that indexes the degree titles. Comments take two steps: an index
 * function sorts a count, percentage or time into a band, and Comment reads that entry from the
 * table of the same kind. The bands and the tables therefore have to agree in length and order.
 * Nothing here keeps state between calls.
 */
#include "Entities/DictationQuestion/DictationQuestionDiagnose.h"

#include <algorithm>
#include <span>

#include "Framework/GameLog.h"
#include "Framework/InvalidOperationException.h"

namespace game {

// Indexed by rank, best title first. Rank returns 0 to 30, so the number and order of entries are
// tied to its results.
const std::array<std::u16string, 31> DictationQuestionDiagnose::Degree {
    u"漢字創造主",
    u"漢字の神様",
    u"漢字王",
    u"漢字勇者",
    u"漢字の天才",
    u"漢字博士",
    u"漢字横綱",
    u"漢字の巨匠",
    u"漢字永世名人",
    u"漢字大教授",
    u"漢字大名",
    u"漢字の英雄",
    u"漢字の秀才",
    u"漢字の鉄人",
    u"漢字の達人",
    u"漢字の教科書",
    u"漢字侍",
    u"一流漢字人",
    u"漢字の先生",
    u"漢字社長",
    u"漢字取締役",
    u"漢字部長",
    u"漢字課長",
    u"漢字社会人",
    u"漢字六年生",
    u"漢字五年生",
    u"漢字四年生",
    u"漢字三年生",
    u"漢字二年生",
    u"漢字一年生",
    u"漢字初心者",
};

// Ordered from fewest to most right answers, as TotalRightCountIndex returns them. The last entry
// congratulates on a full score and belongs to exactly 16 right answers.
const std::array<std::u16string, 10> DictationQuestionDiagnose::TotalRightCount {
    u"漢字が苦手なアナタ。だけど心配ありません。次にテストに挑戦した時にはきっと、今よりも必ず良い点数になるハズです。"
    u"さあ！もう一度チャレンジして下さい！",
    u"漢字に不慣れなアナタ。だけど心配ありません。少しずつ漢字を覚えていけば必ず道は開けるハズです。まずは１日１漢字ず"
    u"つしっかりと覚えていきましょう。",
    u"得意な問題と不得意な問題があるアナタ。ここから伸びるのはさらに努力が必要かもしれません。間違った問題はしっかりと"
    u"確認して、ゆっくり前へ進んで下さいね！",
    u"半分以上の問題を完璧に解けるアナタ。ここからグンっと伸びるそんな時期がやってきました。焦らずにじっくりと進んで下"
    u"さいね。アナタなら近い将来必ず全問題を制覇できるハズ。",
    u"ほとんどの問題を解けるアナタ。学校で習う漢字は、ほぼパーフェクトではないでしょうか？その素晴らしいその漢字力を伸"
    u"ばして、次回は１００点満点を目指して下さいね。",
    u"たくさんの問題を読み書きできるアナタ。すばらしい正解率ですね！このまま漢字の才能を伸ばしながら突き進んで下さい。"
    u"これなら１００点満点も夢じゃありませんね！",
    u"問題の８割以上を解けるアナタ。すばらしい正解率ですね！今回解けなかった問題も、おさらいを確認すれば次は完全に解け"
    u"ますよ！満点目指して頑張って下さいね。",
    u"ほぼすべての問題を正解するアナタ。あの難しい漢字も正解だなんて、まさに秀才です！これからもスラスラと漢字を解いて"
    u"漢字の力を深めて下さいね。",
    u"すばらしい正解数を誇るアナタはまさに天才です！スラスラと難問漢字を解くその姿はため息が出てしまうほどでした。さあ"
    u"！もう一度挑戦して、ぜひ満点を目指して下さい！",
    u"おめでとうございます。アナタは全問正解という快挙を成し遂げました。この栄誉に心から敬意を表し、祝福いたします。こ"
    u"れからも漢字の道を突き進んで下さいね。",
};

// Several texts name run lengths, so they have to match ChainCountIndex: the entry that speaks of
// 14 in a row has index 7, which is 14 - 7, and the entry before it serves a run of 13.
const std::array<std::u16string, 10> DictationQuestionDiagnose::ChainCount {
    u"連続して正解する事が苦手なアナタ。連続正解すると気分が上がり好成績に繋がりますよ！まずは３問を連続する事を目指し"
    u"ましょう。アナタならできますよ。",
    u"連続して正解する事が少し苦手なアナタ。連続正解数を伸ばす事で成績はモチロン。意欲もグングンとあがりますよ。次は６"
    u"問連続正解を目指して見て下さいね。",
    u"たくさんの漢字を連続正解をされたアナタ。まさに日々の努力の成果！本当にすばらしいですね！この調子で次もどんどんと"
    u"難しい漢字を正解し続けて下さい。",
    u"半数以上の問題を連続正解したアナタ。ご立派です！ノリノリで正解を積み重ねるその姿は圧巻の一言でした。次はさらに連"
    u"続で○マークが見れる事を期待しています。",
    u"こんなに難しい問題を連続して正解されるなんてアナタの才能は底を知りませんね！ここまで正解できたのだから、全問連続"
    u"正解も夢ではないハズ。必ず挑戦して下さいね。",
    u"どんどんと漢字を正解するアナタはまさに漢字界の申し子。ここから先は高い壁が立ちはだかっていますが、アナタなら必ず"
    u"乗り越えられるはずですよ。",
    u"次々と難問漢字をクリアするアナタ。見ているだけでため息が出ます。アナタなら全問連続正解する日も近いハズです。その"
    u"日を心から応援しています。",
    u"14問も連続正解をされたアナタ。残りの２問はおしかったですけど、アナタの実力なら次は必ず正解できるはずです。次は全"
    u"問連続正解を目指して頑張って下さいね。",
    u"アナタが積み重ねた正解数はまさに圧巻！これだけ正解が並んでいると、気分が高揚してきますね。今回解けなかったあの１"
    u"問は、次は必ず解けるハズ。全問連続正解はすぐそこですよ。",
    u"おめでとうございます。アナタは全部の問題を連続して正解されました。この栄誉に心から敬意を表し、祝福いたします。こ"
    u"れからも伝説をたくさん作って下さいね。",
};

// Chosen by percentage through PartRightCountIndex, with the weakest result first; the last entry
// praises a complete read part and needs 100 percent.
const std::array<std::u16string, 10> DictationQuestionDiagnose::ReadRightCount {
    u"読みが苦手なアナタ。でも大丈夫！例えば大好きな漫画を読み続けるだけでも読む力は伸びていきます。次は半分くらいの読"
    u"み問題を正解できるように頑張って下さいね。",
    u"半分くらいの読み問題が苦手なアナタ。でも心配する事はありません。たくさんの漢字に触れるだけで力は自然と伸びて行き"
    u"ます。まずは小説を読む事から始めてみてはいかがでしょう？",
    u"半分以上の読み問題が解けるアナタ。ここから先が難しい所ですが、アナタなら大丈夫。まずは新聞を読んで日常漢字になれ"
    u"ていきましょう。次は更に読む力があがっているハズです。",
    u"ほとんどの漢字を読めるアナタ。これからはどれだけ難読を解けるかが鍵ですね！例えば辞書をパラパラめくって難読漢字に"
    u"触れてみてはいかがでしょうか？きっと楽しいと思いますよ。",
    u"難しい漢字も読めるアナタは読書が好きではありませんか？この調子で色々な知識を吸収してどんどん読む力を伸ばして下さ"
    u"い。読む力を上げる事が全問正解に繋がります。",
    u"ほとんどの漢字を完璧に読めるアナタはまさに読みの達人。今回読めなかった難しい漢字も、アナタなら次は必ずクリアでき"
    u"ます。全部の漢字を読めるその日までがんばって下さいね。",
    u"易しい漢字はもちろん、難しい漢字もスラスラと読めるアナタ。このまま読み力をがUPすれば自然と正解数も伸びて行くはず"
    u"です。アナタらしいペースで読み力を伸ばし続けて下さい。",
    u"難しい漢字も簡単に読めるアナタ。この調子なら全部の読み問題に正解する日もすぐそこですね！あせらずゆっくりと漢字力"
    u"を高めて下さい。この先が楽しみですね。",
    u"ほとんどすべての読み問題を正解されるアナタはまさに読みの天才。あの１問は大変おしかったですが、次は絶対に正解でき"
    u"ますよ！全問正解めざして頑張って下さい！",
    u"やりましたね！アナタは全部の読み問題を見事にクリアされました。読む力は漢字の基本。これからもアナタのまま努力を続"
    u"けて漢字の道を極め下さいね。",
};

// Shares its bands with ReadRightCount, so both tables need ten entries in the same order. The
// entry that speaks of more than eight tenths has index 5, which covers 80 to 84 percent.
const std::array<std::u16string, 10> DictationQuestionDiagnose::WriteRightCount {
    u"漢字の書き取りが苦手なアナタ。確かに書き問題は難しいです。でも、毎日漢字に触れる事で正解数が増えていくハズ。これ"
    u"からゆっくりと、書ける漢字を増やしていきましょう。",
    u"半分くらいの書き問題が苦手なアナタ。でも毎日書き取り問題と接する事で確実に書ける漢字は増えていますよ。苦手な漢字"
    u"がなくなるその日までファイト！",
    u"半分以上の書き問題を解答できたアナタ。素晴らしいですね！不得意な漢字も何度も書くことで必ず解けるようになります。"
    u"満点を取る日までファイトです！",
    u"ほとんどの書き問題をクリアできるアナタ。もう無敵ですね！今回解けなかった漢字も次からは大丈夫！次はスラスラと書け"
    u"るようになりますよ。満点目指してファイト！",
    u"どんな書き問題も楽楽クリアしてしまうアナタはまさに書きの名人。残るは難しい漢字ですが、アナタなら大丈夫！のんびり"
    u"マイペースで先に進んで下さいね。",
    u"８割以上の書き問題をクリアできるアナタは記憶力バツグンの秀才です。書き問題の全問クリアこそが満点への道。これから"
    u"も満点めざして頑張って下さい。",
    u"書き問題のほとんどをクリアできるアナタは記憶力が他の人よりも秀でた天才です。今回クリアできなかった漢字も次はクリ"
    u"アできるハズ。アナタなら満点もすぐそこですね！",
    u"誰も書けないような難漢字もスラスラと書けるアナタ。もう漢字のほとんどを知っていると言っても過言ではありませんね。"
    u"次はきっと全問正解をとれるハズ！このまま突き進んで下さい。",
    u"ほとんどすべての書き問題を正解されるアナタはまさに書きの天才。ミスしたあの漢字は残念でしたが、次は必ず書けるハズ"
    u"。さあ！全問正解めざしてファイト！",
    u"すごいですね！アナタは全部の書き問題を見事にクリアされました。書く力があれば漢字をマスターしたも同じ。これからも"
    u"満点をめざして漢字の道を極め下さいね。",
};

// Ordered by the percentage of right answers over both parts together, lowest band first, as in
// RightRateIndex.
const std::array<std::u16string, 5> DictationQuestionDiagnose::RightRate {
    u"漢字がよく分からないアナタ。でも不安になる事はありません。これから、グングンと漢字の力は伸びていきますよ。まずは"
    u"今回間違った問題から見直して次につなげていきましょう。",
    u"漢字を理解しているアナタ。素晴らしいですね！今回解けなかった問題もきっと次は書けるようになるハズです。何度もチャ"
    u"レンジして満点をめざしてくださいね。",
    u"ほとんどの漢字を理解できるアナタ。まさに日々の学習のたまもの。分からない漢字がある時はじっくりと考えると答えが浮"
    u"かぶ時もありますよ。このまま正答率を上げて下さいね。",
    u"ほとんどの問題をスラスラと解くアナタは、漢字がなんなのかを理解している素晴らしい人です。残るは最高難易度の漢字。"
    u"でもアナタならすぐに解けるようになるハズです！",
    u"漢字とは何かを常に理解しているアナタは真の漢字博士です。難しい漢字の読み書きはもうお手の物ですね。これからも漢字"
    u"を愛し、漢字と共に歩んで下さい。",
};

// Ordered by average time with the fastest first, so a higher index means a slower answer, not a
// better result.
const std::array<std::u16string, 5> DictationQuestionDiagnose::AnswerTime {
    u"アナタの早解きスピードは超人的。まるで問題を見ていないかのように答えるそのスピードには圧倒されます。ただ、もう少"
    u"しゆっくり問題に向き合ってもよろしいのでは？",
    u"深く考える事なんて大嫌い。物事は１回で終わらせたい。ただ、たまには立ち止まってしまう事もある…それがアナタ。その魅"
    u"力を大事にして正解の数を伸ばして下さいね。",
    u"ぼんやりする時もあれば、機敏に答える時もある。問題によって臨機応変に対応するその姿はまさにすばらしいです。これか"
    u"らもアナタのままマイペースで正答率を伸ばして下さいね。",
    u"のんびりマイペースに難しい問題に答えるアナタ。その真剣さと真面目さがアナタの魅力です。その真摯な姿勢は確実に漢字"
    u"の力に繋がります。これからもアナタらしくいて下さいね。",
    u"じっくりと論理的に物事を考えるアナタ。確実・正確そんな言葉が大好きではありませんか？問題とゆっくり向き合うその姿"
    u"勢は素敵です。これからもアナタのまま進んで下さいね。",
};

// Fastest first like AnswerTime, but graded by the bounds of RightTimeIndex, which differ.
const std::array<std::u16string, 5> DictationQuestionDiagnose::RightTime {
    u"正解の漢字は一目で分かり、ササっと正解を書くアナタ。その姿には圧倒されるばかりです。これからも神から与えられたそ"
    u"の直感を大事に、これからも素早く難問をクリアして下さいね。",
    u"素早く正解の漢字を解き当てるアナタのその姿はまるで隼。目にも止まらぬスピードで次々と問題を解答するアナタはたくさ"
    u"んの人の憧れです。これからも解答を導き出して下さいね。",
    u"あせる事もなく、遅くもなく、いつもキチンと答えを導き出すアナタ。その真面目さがアナタの魅力です。これからも自分の"
    u"速度で正しい答えを導き出して下さいね。",
    u"いつもしっかりと考え正しい答えを導くアナタは、真面目で誰かも信頼のおける人だと思われている事でしょう。これからも"
    u"アナタらしさを忘れずに漢字を深く極めて下さい。",
    u"ゆっくりと確実に正解を導きだすアナタはまるで賢者のよう。その姿には神々しさすら覚えます。これからも確実に物事の本"
    u"質を見抜き、正解を導きだして下さい。",
};

const std::array<std::u16string, 4> DictationQuestionDiagnose::WatchAnswerTime {
    u"過去は振り返らない。昔の事は忘れた。間違った問題には興味が無い。そんな姿には憧れすら抱きます。ただ、答えを見なが"
    u"らおさらいする事もできるので、今度ぜひ試して下さいね。",
    u"基本は諦める。だけど、大事な事は諦めたくない。信念がしっかりしているアナタはどんな難問にも惑わされることはありま"
    u"せん。今後もアナタのまま漢字の問題を解いていって下さいね。",
    u"時には簡単に諦め、時にはしぶとく食らいつく。アナタはまるで現代のサバイバー。状況によって判断を変えるその知性を大"
    u"事にこれからも難問に挑んで下さい。",
    u"アナタは強い根性を胸にいつも戦い続けています。困難にぶつかった時も自分を信じて立ち向かうその姿はまさに現代の武士"
    u"。これからも難問に立ち向かいながら戦い続けて下さいね。",
};

// Entry 0 covers every count outside 4 to 8; entries 1 to 5 stand for exactly 4 to 8 right
// answers.
const std::array<std::u16string, 6> DictationQuestionDiagnose::Remember {
    u"記憶問題が苦手なアナタ。記憶するときは文字を順番にストーリー化して覚えると記憶に留められますよ！自信をもって１文"
    u"字づつ覚えて下さいね。",
    u"記憶力は、トレーニングで鍛えることが出来ます。あせることはありません！ゆっくり声を出して１文字づつ覚えて下さい。"
    u"次回はきっと良い結果が出ると思いますよ！",
    u"記憶力のトレーニングは、覚えようとする意志が重要です。アナタならきっと８文字の漢字を覚えることは出来るはず！焦ら"
    u"ずに記憶力を伸ばして下さいね。",
    u"記憶力問題は、思い出せるようにストーリー化して覚えてみよう！記憶した順番に取り出すことが出来れば鬼に金棒です。次"
    u"回は満点に挑戦して下さいね。",
    u"すばらしい！記憶力問題は、もうすぐ満点です。この次は、問題をしっかり頭に焼き付けてから書き取り問題に進んでくださ"
    u"い！アナタの再挑戦をお待ちしています。",
    u"すごいですね！アナタは記憶力問題を見事にクリアされました。記憶する力があれば漢字をマスターしたも同じ。これからも"
    u"満点をめざして漢字の道を極めて下さいね。",
};
// Indexed by level, so level 0 is the first grade and level 9 the tenth. The entry for level 10
// begins with a particle and reads on from a word placed before it.
const std::array<std::u16string, DictationQuestionDiagnose::LevelCount> DictationQuestionDiagnose::Grade {
    u"初段", u"二段", u"三段", u"四段", u"五段", u"六段", u"七段", u"八段", u"九段", u"十段", u"の神様"};

namespace {

// One row of the rating table. It needs no upper bound because the rows are searched from the
// highest down.
struct RatingBand {
    std::int32_t lowest; // the band holds ratings from here up to the band above
    std::int32_t rank;
};

// Ratings 28 to 81 by band, highest first; 82 and anything below 28 are decided apart.
constexpr std::array<RatingBand, 27> RatingBands {{{79, 2}, {78, 3}, {76, 4}, {75, 5}, {74, 6}, {72, 7}, {71, 8},
    {70, 9}, {68, 10}, {67, 11}, {66, 12}, {64, 13}, {62, 14}, {61, 15}, {60, 16}, {59, 17}, {58, 18}, {57, 19},
    {56, 20}, {55, 21}, {54, 22}, {53, 23}, {48, 24}, {43, 25}, {38, 26}, {34, 27}, {28, 28}}};

// Reads a table with a fallback instead of failing, so a bad index costs a log line and not the
// result screen. The table must not be empty, since the fallback is its first entry.
const std::u16string& Entry(std::span<const std::u16string> table, std::int32_t index, std::u16string_view what)
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        GameLog::Warning(u"{0} index {1} outside its table; the first entry is used", std::u16string(what), index);
        return table[0];
    }
    return table[static_cast<std::size_t>(index)];
}

} // namespace

// Brings a level into the range of the tables with LevelCount entries: 12 becomes 10 and -1
// becomes 0. The name in what serves the log message alone.
std::int32_t DictationQuestionDiagnose::CheckedLevel(std::int32_t level, std::u16string_view what)
{
    const std::int32_t checked = std::clamp(level, 0, LevelCount - 1);
    if (checked != level)
        GameLog::Warning(u"{0} {1} outside 0 to 10; {2} is used", std::u16string(what), level, checked);
    return checked;
}

// Adds one point value per part. Level 9 in reading and level 8 in writing give 30 + 41 = 71; the
// sums run from 10 + 15 = 25 to 33 + 49 = 82.
std::int32_t DictationQuestionDiagnose::Rating(std::int32_t readLastLevel, std::int32_t writeLastLevel)
{
    return ReadPointOfLevel[static_cast<std::size_t>(CheckedLevel(readLastLevel, u"readQuestionLastLevel"))] +
        WritePointOfLevel[static_cast<std::size_t>(CheckedLevel(writeLastLevel, u"writeQuestionLastLevel"))];
}

// Lower is better. The two flags matter only at the ends of the scale, where the rating alone
// doesn't decide: at 82 and below 28.
std::int32_t DictationQuestionDiagnose::Rank(std::int32_t rating, bool anyWatchedAnswer, bool anyRightAnswer)
{
    // Only level 10 in both parts adds up to 82. A watched answer then costs the best title and
    // gives rank 1.
    if (rating == 82)
        return anyWatchedAnswer ? 1 : 0;
    // The first row whose lower bound is reached wins, so the descending order of RatingBands is
    // essential: 77 fails 79 and 78, then meets 76 and gets rank 4. The last row starts at 28, so
    // a rating that enters here finds a row.
    if (rating >= 28 && rating < 82)
        for (const RatingBand& band : RatingBands)
            if (rating >= band.lowest)
                return band.rank;
    // With the point tables as they are, only level 0 in both parts falls below 28; any right
    // answer at all then separates rank 29 from 30.
    return anyRightAnswer ? 29 : 30;
}

// The bands narrow toward the top: 2 to 5 share entry 1, 6 and 7 share entry 2, 8 to 10 share
// entry 3, and from 11 on each count has its own entry. Counts outside 2 to 16 take entry 0.
std::int32_t DictationQuestionDiagnose::TotalRightCountIndex(std::int32_t totalRight)
{
    if (totalRight < 2 || totalRight > 16)
        return 0;
    if (totalRight <= 5)
        return 1;
    if (totalRight <= 7)
        return 2;
    if (totalRight <= 10)
        return 3;
    return totalRight - 7; // 11 to 16 give 4 to 9
}

// Works on the longest run, not the last one. Runs of 3 to 5 give 1, 6 to 9 give 2, and from 10 on
// each length has its own entry: 12 gives 5.
std::int32_t DictationQuestionDiagnose::ChainCountIndex(std::int32_t longestRun)
{
    if (longestRun < 3 || longestRun > 16)
        return 0;
    if (longestRun <= 5)
        return 1;
    if (longestRun <= 9)
        return 2;
    return longestRun - 7; // 10 to 16 give 3 to 9
}

// Integer division drops the fraction, so 7 right of 8 counts as 87 percent and gives (87 - 70) /
// 5 + 3 = 6. A maximum of 0 counts as 0 percent and avoids the division.
std::int32_t DictationQuestionDiagnose::PartRightCountIndex(std::int32_t right, std::int32_t maxCount)
{
    const std::int32_t percent = maxCount == 0 ? 0 : right * 100 / maxCount;
    if (percent < 30)
        return 0;
    if (percent < 50)
        return 1;
    if (percent < 70)
        return 2;
    // Has to precede the formula below: a percentage above 100 would otherwise run past the ten
    // entries, as 105 would give 10.
    if (percent >= 100)
        return 9;
    return (percent - 70) / 5 + 3; // 70 to 99 in steps of five give 3 to 8
}

// Rounds down like PartRightCountIndex but has five coarser bands: 12 of 16 is 75 percent and
// gives 2, 15 of 16 is 93 percent and gives 3. From 95 percent on it is 4.
std::int32_t DictationQuestionDiagnose::RightRateIndex(std::int32_t totalRight, std::int32_t totalMaxCount)
{
    const std::int32_t percent = totalMaxCount == 0 ? 0 : totalRight * 100 / totalMaxCount;
    if (percent < 50)
        return 0;
    if (percent < 75)
        return 1;
    if (percent < 90)
        return 2;
    return percent < 95 ? 3 : 4;
}

// The bounds are single-precision values, as the average is.
std::int32_t DictationQuestionDiagnose::AnswerTimeIndex(float averageSeconds)
{
    // Upper bounds are inclusive here: exactly 5 seconds still gives 0, and exactly 7 seconds
    // gives 3.
    if (averageSeconds <= 5.0f)
        return 0;
    if (averageSeconds <= 5.3f)
        return 1;
    if (averageSeconds <= 6.0f)
        return 2;
    return averageSeconds <= 7.0f ? 3 : 4;
}

std::int32_t DictationQuestionDiagnose::RightTimeIndex(float averageSeconds)
{
    // Only this first bound is inclusive. From here on a value on the bound belongs to the slower
    // band: 4.0 gives 2 and 7.0 gives 4, unlike in AnswerTimeIndex.
    if (averageSeconds <= 3.0f)
        return 0;
    if (averageSeconds < 4.0f)
        return 1;
    if (averageSeconds < 5.0f)
        return 2;
    return averageSeconds < 7.0f ? 3 : 4;
}

std::int32_t DictationQuestionDiagnose::RememberIndex(std::int32_t rememberRightAnswerCount)
{
    // Four right gives 1 and eight gives 5, the last entry of Remember; subtracting 3 outside that
    // range would leave the table or go negative.
    return rememberRightAnswerCount >= 4 && rememberRightAnswerCount <= 8 ? rememberRightAnswerCount - 3 : 0;
}

// The clamp keeps the lookup in range, so a level from a damaged state still gets a name.
const std::u16string& DictationQuestionDiagnose::GradeOf(std::int32_t level)
{
    return Grade[static_cast<std::size_t>(CheckedLevel(level, u"grade level"))];
}

// The returned reference points into a static table, so it stays valid after the call and nothing
// is copied. A bad index is tolerated by Entry, while a bad kind throws, as there is no table to
// fall back on.
const std::u16string& DictationQuestionDiagnose::Comment(CommentType type, std::int32_t index)
{
    switch (type) {
    case CommentType::TotalRightCount: return Entry(TotalRightCount, index, u"commentIndex");
    case CommentType::ChainCount: return Entry(ChainCount, index, u"commentIndex");
    case CommentType::ReadRightCount: return Entry(ReadRightCount, index, u"commentIndex");
    case CommentType::WriteRightCount: return Entry(WriteRightCount, index, u"commentIndex");
    case CommentType::RightRate: return Entry(RightRate, index, u"commentIndex");
    case CommentType::AnswerTime: return Entry(AnswerTime, index, u"commentIndex");
    case CommentType::RightTime: return Entry(RightTime, index, u"commentIndex");
    case CommentType::Remember: return Entry(Remember, index, u"commentIndex");
    // Also reached by CommentType::Max, which marks the end of the kinds and has no table.
    default: throw InvalidOperationException("CommentType is not case");
    }
}

} // namespace game
