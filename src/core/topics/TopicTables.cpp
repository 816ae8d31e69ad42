/*
 * Holds two compiled-in sets of topic tables and answers index queries on them. Each set is a
 * five-by-three grid of main-topic arrays, addressed by subject minus one and by grade or
 * social-studies field. MainTopics picks the grid by set and checks both indices. Find turns a
 * one-based combo-box index into an entry, SubTopics and IsSingleItem are built on Find, and
 * LongestSubTopicList scans all three columns of a subject. An unknown subject, grade or topic
 * gives an empty span or nullptr, never an error. Every array is constexpr at namespace scope, so
 * the spans and pointers handed out stay valid for the whole run.
 */
#include "TopicTables.h"

#include <algorithm>

namespace tavik {

namespace {

using SV = std::u16string_view;

// Japanese: one list for every grade.
constexpr SV kJaKanjiBunpo[] = {u"漢字", u"語句", u"文法"};
constexpr SV kJaYomu[] = {u"古典", u"詩・短歌・俳句", u"論説文", u"小説文・随筆文", u"長文読解"};
constexpr SV kJaKaku[] = {u"作文"};
constexpr SV kJaSonota[] = {u"その他"};
// Array positions are key digits: main topic i is combo index i + 1, and sub-topic j is sub-topic
// j + 1. Inserting or reordering entries in any array below therefore renumbers every later code,
// while appending at the end keeps existing codes.
constexpr MainTopic kJapanese[] = {
    {u"漢字・文法", kJaKanjiBunpo},
    {u"読むこと", kJaYomu},
    {u"書くこと", kJaKaku},
    {u"その他", kJaSonota},
};

// Mathematics: "その他" in the first year only.
constexpr SV kMa1Kazu[] = {u"正の数と負の数", u"正の数と負の数の計算",
                           u"文字を用いた式", u"文字を用いた式の計算",
                           u"一元一次方程式", u"一元一次方程式の応用"};
constexpr SV kMa1Zukei[] = {u"平面図形", u"空間図形", u"体積・表面積の計算"};
constexpr SV kMa1Suryo[] = {u"比例・反比例の関係", u"比例", u"反比例"};
constexpr SV kMa1Sonota[] = {u"小学校の復習"};
// Only the first year has a fourth main topic. Find(kMathematics, 0, 4) reaches その他, but the same
// index under grades 1 and 2 runs past their three entries and yields nullptr.
constexpr MainTopic kMathematics1[] = {
    {u"数と式", kMa1Kazu},
    {u"図形", kMa1Zukei},
    {u"数量関係", kMa1Suryo},
    {u"その他", kMa1Sonota},
};
constexpr SV kMa2Kazu[] = {u"文字を用いた式の計算", u"文字式の利用", u"連立方程式"};
constexpr SV kMa2Zukei[] = {u"平行線の性質", u"三角形の合同条件", u"図形の性質"};
constexpr SV kMa2Suryo[] = {u"一次関数", u"確率"};
constexpr MainTopic kMathematics2[] = {
    {u"数と式", kMa2Kazu},
    {u"図形", kMa2Zukei},
    {u"数量関係", kMa2Suryo},
};
constexpr SV kMa3Kazu[] = {u"正の数の平方根", u"式の展開", u"因数分解", u"多項式の計算",
                           u"二次方程式"};
constexpr SV kMa3Zukei[] = {u"三角形の相似条件", u"三平方の定理"};
constexpr SV kMa3Suryo[] = {u"関数y=ax2"};
constexpr MainTopic kMathematics3[] = {
    {u"数と式", kMa3Kazu},
    {u"図形", kMa3Zukei},
    {u"数量関係", kMa3Suryo},
};

// Science: a list per grade; "1分野 " and "2分野 " end in an ASCII space.
constexpr SV kSc1Butsuri[] = {u"光と音", u"力と圧力"};
constexpr SV kSc1Busshitsu[] = {u"物質のすがた", u"水溶液", u"状態変化"};
constexpr SV kSc1Shokubutsu[] = {u"植物の体のつくりと働き", u"植物の仲間"};
constexpr SV kSc1Daichi[] = {u"火山と地震", u"地層と過去の様子"};
constexpr MainTopic kScience1[] = {
    {u"1分野 身近な物理現象", kSc1Butsuri},
    {u"1分野 身の回りの物質", kSc1Busshitsu},
    {u"2分野 植物の生活と種類", kSc1Shokubutsu},
    {u"2分野 大地の変化", kSc1Daichi},
};
constexpr SV kSc2Denryu[] = {u"電流", u"電流の利用"};
constexpr SV kSc2Kagaku[] = {u"物質の成り立ち", u"化学変化", u"化学変化と物質の質量"};
constexpr SV kSc2Dobutsu[] = {u"動物の体のつくりと働き", u"動物の仲間"};
constexpr SV kSc2Tenki[] = {u"気象観測", u"天気の変化"};
constexpr MainTopic kScience2[] = {
    {u"1分野 電流とその利用", kSc2Denryu},
    {u"1分野 化学変化と原子・分子", kSc2Kagaku},
    {u"2分野 動物の生活と種類", kSc2Dobutsu},
    {u"2分野 天気とその変化", kSc2Tenki},
};
constexpr SV kSc3Undo[] = {u"運動の規則性", u"力学的エネルギー"};
constexpr SV kSc3Kagaku[] = {u"酸化と還元", u"化学変化とエネルギー"};
constexpr SV kSc3Gijutsu[] = {u"エネルギー資源"};
constexpr SV kSc3Seibutsu[] = {u"生物の殖え方", u"生物と細胞"};
constexpr SV kSc3Uchu[] = {u"天体の動きと地球の自転・公転", u"太陽系と惑星"};
constexpr SV kSc3Shizen[] = {u"自然と環境", u"自然と人間"};
// Six main topics, the most of any table in the former set, so this combo box reaches index 6.
constexpr MainTopic kScience3[] = {
    {u"1分野 運動の規則性", kSc3Undo},      {u"1分野 物質と化学反応の利用", kSc3Kagaku},
    {u"1分野 科学技術と人間", kSc3Gijutsu}, {u"2分野 生物の細胞と生殖", kSc3Seibutsu},
    {u"2分野 地球と宇宙", kSc3Uchu},        {u"2分野 自然と人間", kSc3Shizen},
};

// Social studies: a list per field (地理, 歴史, 公民), never per grade.
constexpr SV kGeoKosei[] = {u"世界の地域構成", u"日本の地域構成"};
constexpr SV kGeoChosa[] = {u"都道府県", u"世界の国々"};
constexpr SV kGeoNihon[] = {u"様々な面からとらえた日本"};
// Shared by kGeography, kCivics, kNowGeography and kNowCivics, so an edit here changes that
// sub-topic list in both fields and both sets at once.
constexpr SV kAdvice[] = {u"学習アドバイス"};
constexpr MainTopic kGeography[] = {
    {u"世界と日本の地域構成", kGeoKosei},
    {u"地域の規模に応じた調査", kGeoChosa},
    {u"世界と比べてみた日本", kGeoNihon},
    {u"その他", kAdvice},
};
constexpr SV kHisNagare[] = {u"古代までの日本", u"中世の日本", u"近世の日本",
                             u"近現代の日本と世界"};
// Also used by kNowHistory, which keeps the same two sub-topics under a different main-topic
// index.
constexpr SV kHisSonota[] = {u"文化史", u"学習アドバイス"};
// Only two main topics, so under field 1 of the former set any topic index above 2 finds nothing.
constexpr MainTopic kHistory[] = {
    {u"歴史の流れ", kHisNagare},
    {u"その他", kHisSonota},
};
constexpr SV kCivGendai[] = {u"現代日本の歩みと私たちの生活"};
constexpr SV kCivKeizai[] = {u"私たちの生活と経済", u"国民生活と福祉"};
constexpr SV kCivSeiji[] = {u"人間の尊重と日本国憲法の基本的原則", u"民主政治と政治参加",
                            u"世界平和と人類の福祉の拡大", u"三権分立"};
constexpr MainTopic kCivics[] = {
    {u"現代社会と私たちの生活", kCivGendai},
    {u"国民生活と経済", kCivKeizai},
    {u"現代の民主政治とこれからの日本", kCivSeiji},
    {u"その他", kAdvice},
};

// English: one main-topic list, a grammar list per grade.
constexpr SV kEn1Bunpo[] = {u"be動詞",           u"一般動詞", u"複数形",      u"命令文",
                            u"三人称単数現在形", u"接続詞",   u"疑問詞",      u"現在進行形",
                            u"助動詞（can）",    u"過去形",   u"形容詞、副詞"};
// The grade 1 and grade 2 grammar lists have eleven entries each and grade 3 has eight, so
// LongestSubTopicList(kEnglish, Former) is 11.
constexpr SV kEn2Bunpo[] = {u"過去形",     u"未来形", u"助動詞",        u"There is ～．の文",
                            u"不定詞",     u"接続詞", u"文型",          u"比較級",
                            u"現在完了形", u"受動態", u"注意すべき表現"};
constexpr SV kEn3Bunpo[] = {
    u"受動態",     u"現在完了形",       u"不定詞", u"文型を作る動詞", u"分詞の形容詞（的）用法",
    u"関係代名詞", u"いろいろな疑問文", u"前置詞"};
// kEnGakushu and kEnSonota are shared by every English grade in both sets.
constexpr SV kEnGakushu[] = {u"英語の学習姿勢", u"学習アドバイス"};
constexpr SV kEnSonota[] = {u"単語及び連語", u"その他"};
// The three grades differ only in their grammar list, so a main-topic index means the same thing
// in every grade.
constexpr MainTopic kEnglish1[] = {
    {u"文法事項", kEn1Bunpo}, {u"学習について", kEnGakushu}, {u"その他", kEnSonota}};
constexpr MainTopic kEnglish2[] = {
    {u"文法事項", kEn2Bunpo}, {u"学習について", kEnGakushu}, {u"その他", kEnSonota}};
constexpr MainTopic kEnglish3[] = {
    {u"文法事項", kEn3Bunpo}, {u"学習について", kEnGakushu}, {u"その他", kEnSonota}};

// Row is subject minus one; column is grade, or for social studies field 0 geography, 1 history
// and 2 civics. Japanese repeats one array across its row, so the grade never changes its topics.
// Each span takes its length from the array it is built from.
constexpr std::span<const MainTopic> kTables[TopicTables::kSubjectCount][TopicTables::kGradeCount] =
    {
        {kJapanese, kJapanese, kJapanese}, {kMathematics1, kMathematics2, kMathematics3},
        {kScience1, kScience2, kScience3}, {kGeography, kHistory, kCivics},
        {kEnglish1, kEnglish2, kEnglish3},
};

// Today's course of study (in force in junior high since 2021).

// Japanese: one list for every grade.
constexpr SV kNowJaKotoba[] = {u"漢字", u"語句・語彙", u"文法", u"言葉遣い・表現の技法"};
constexpr SV kNowJaJoho[] = {u"情報と情報との関係", u"情報の整理"};
constexpr SV kNowJaBunka[] = {u"古典", u"書写", u"読書"};
constexpr SV kNowJaHanasu[] = {u"話すこと", u"聞くこと", u"話し合うこと"};
constexpr SV kNowJaKaku[] = {u"説明・記録・報告", u"意見・批評", u"詩歌・物語・随筆",
                             u"手紙・案内"};
constexpr SV kNowJaYomu[] = {u"説明的な文章", u"文学的な文章", u"詩歌", u"本や資料の活用"};
constexpr SV kNowJaSonota[] = {u"学習について"};
// Seven main topics, the most of any table in either set.
constexpr MainTopic kNowJapanese[] = {
    {u"言葉の特徴や使い方", kNowJaKotoba},
    {u"情報の扱い方", kNowJaJoho},
    {u"我が国の言語文化", kNowJaBunka},
    {u"話すこと・聞くこと", kNowJaHanasu},
    {u"書くこと", kNowJaKaku},
    {u"読むこと", kNowJaYomu},
    {u"その他", kNowJaSonota},
};

// Mathematics: statistics is a domain of its own in every grade.
constexpr SV kLearning[] = {u"学習について"};
constexpr SV kNowMa1Kazu[] = {u"正の数・負の数", u"文字を用いた式", u"一元一次方程式"};
constexpr SV kNowMa1Zukei[] = {u"平面図形", u"空間図形"};
constexpr SV kNowMa1Kansu[] = {u"比例・反比例"};
constexpr SV kNowMa1Data[] = {u"データの分布", u"不確定な事象の起こりやすさ"};
// The first year's その他 has two sub-topics, while grades 2 and 3 share kLearning with one. So
// IsSingleItem(kMathematics, 1, 5, Current) is true, but the same call with grade 0 is false.
constexpr SV kNowMa1Sonota[] = {u"小学校の復習", u"学習について"};
// All three current mathematics tables list the same five domains in the same order, so a combo
// index picks the same domain in every grade.
constexpr MainTopic kNowMathematics1[] = {
    {u"数と式", kNowMa1Kazu},       {u"図形", kNowMa1Zukei},    {u"関数", kNowMa1Kansu},
    {u"データの活用", kNowMa1Data}, {u"その他", kNowMa1Sonota},
};
constexpr SV kNowMa2Kazu[] = {u"式の計算", u"文字式の利用", u"連立方程式"};
constexpr SV kNowMa2Zukei[] = {u"平行線と角", u"図形の合同と証明", u"三角形と四角形の性質"};
constexpr SV kNowMa2Kansu[] = {u"一次関数"};
constexpr SV kNowMa2Data[] = {u"データの分布と箱ひげ図", u"確率"};
constexpr MainTopic kNowMathematics2[] = {
    {u"数と式", kNowMa2Kazu},       {u"図形", kNowMa2Zukei}, {u"関数", kNowMa2Kansu},
    {u"データの活用", kNowMa2Data}, {u"その他", kLearning},
};
constexpr SV kNowMa3Kazu[] = {u"平方根", u"式の展開と因数分解", u"二次方程式"};
constexpr SV kNowMa3Zukei[] = {u"相似な図形", u"円周角と中心角", u"三平方の定理"};
constexpr SV kNowMa3Kansu[] = {u"関数y=ax2"};
constexpr SV kNowMa3Data[] = {u"標本調査"};
constexpr MainTopic kNowMathematics3[] = {
    {u"数と式", kNowMa3Kazu},       {u"図形", kNowMa3Zukei}, {u"関数", kNowMa3Kansu},
    {u"データの活用", kNowMa3Data}, {u"その他", kLearning},
};

// Science: a list per grade; plants and cells are second-year content now.
constexpr SV kNowSc1Butsuri[] = {u"光と音", u"力の働き"};
constexpr SV kNowSc1Busshitsu[] = {u"物質のすがた", u"水溶液", u"状態変化"};
constexpr SV kNowSc1Seibutsu[] = {u"生物の観察と分類の仕方", u"生物の体の共通点と相違点"};
constexpr SV kNowSc1Daichi[] = {u"身近な地形や地層・岩石の観察", u"地層の重なりと過去の様子",
                                u"火山と地震", u"自然の恵みと火山災害・地震災害"};
constexpr MainTopic kNowScience1[] = {
    {u"1分野 身近な物理現象", kNowSc1Butsuri},
    {u"1分野 身の回りの物質", kNowSc1Busshitsu},
    {u"2分野 いろいろな生物とその共通点", kNowSc1Seibutsu},
    {u"2分野 大地の成り立ちと変化", kNowSc1Daichi},
};
constexpr SV kNowSc2Denryu[] = {u"電流", u"電流と磁界"};
constexpr SV kNowSc2Kagaku[] = {u"物質の成り立ち", u"化学変化", u"化学変化と物質の質量"};
constexpr SV kNowSc2Seibutsu[] = {u"生物と細胞", u"植物の体のつくりと働き",
                                  u"動物の体のつくりと働き"};
constexpr SV kNowSc2Kisho[] = {u"気象観測", u"天気の変化", u"日本の気象", u"自然の恵みと気象災害"};
constexpr MainTopic kNowScience2[] = {
    {u"1分野 電流とその利用", kNowSc2Denryu},
    {u"1分野 化学変化と原子・分子", kNowSc2Kagaku},
    {u"2分野 生物の体のつくりと働き", kNowSc2Seibutsu},
    {u"2分野 気象とその変化", kNowSc2Kisho},
};
constexpr SV kNowSc3Undo[] = {u"力のつり合いと合成・分解", u"運動の規則性", u"力学的エネルギー"};
constexpr SV kNowSc3Ion[] = {u"水溶液とイオン", u"化学変化と電池"};
// The second caption is also the second entry of kNowSc3Shizen. The two are told apart only by
// position, and so by key code, not by caption.
constexpr SV kNowSc3Gijutsu[] = {u"エネルギーと物質", u"自然環境の保全と科学技術の利用"};
constexpr SV kNowSc3Seimei[] = {u"生物の成長と殖え方", u"遺伝の規則性と遺伝子",
                                u"生物の種類の多様性と進化"};
constexpr SV kNowSc3Uchu[] = {u"天体の動きと地球の自転・公転", u"太陽系と恒星"};
constexpr SV kNowSc3Shizen[] = {u"生物と環境", u"自然環境の保全と科学技術の利用"};
constexpr MainTopic kNowScience3[] = {
    {u"1分野 運動とエネルギー", kNowSc3Undo},  {u"1分野 化学変化とイオン", kNowSc3Ion},
    {u"1分野 科学技術と人間", kNowSc3Gijutsu}, {u"2分野 生命の連続性", kNowSc3Seimei},
    {u"2分野 地球と宇宙", kNowSc3Uchu},        {u"2分野 自然と人間", kNowSc3Shizen},
};

// Social studies: a list per field, never per grade.
constexpr SV kNowGeoKosei[] = {u"世界の地域構成", u"日本の地域構成"};
constexpr SV kNowGeoSekai[] = {u"世界各地の人々の生活と環境", u"世界の諸地域"};
constexpr SV kNowGeoNihon[] = {u"地域調査の手法", u"日本の地域的特色と地域区分", u"日本の諸地域",
                               u"地域の在り方"};
constexpr MainTopic kNowGeography[] = {
    {u"世界と日本の地域構成", kNowGeoKosei},
    {u"世界の様々な地域", kNowGeoSekai},
    {u"日本の様々な地域", kNowGeoNihon},
    {u"その他", kAdvice},
};
constexpr SV kNowHisTaiwa[] = {u"私たちと歴史", u"身近な地域の歴史"};
constexpr SV kNowHisKinsei[] = {u"古代までの日本", u"中世の日本", u"近世の日本"};
constexpr SV kNowHisKingendai[] = {u"近代の日本と世界", u"現代の日本と世界"};
// Four main topics against kHistory's two, so topic indices 3 and 4 under field 1 exist only in
// the current set.
constexpr MainTopic kNowHistory[] = {
    {u"歴史との対話", kNowHisTaiwa},
    {u"近世までの日本とアジア", kNowHisKinsei},
    {u"近現代の日本と世界", kNowHisKingendai},
    {u"その他", kHisSonota},
};
constexpr SV kNowCivGendai[] = {u"私たちが生きる現代社会と文化の特色", u"現代社会を捉える枠組み"};
constexpr SV kNowCivKeizai[] = {u"市場の働きと経済", u"国民の生活と政府の役割"};
constexpr SV kNowCivSeiji[] = {u"人間の尊重と日本国憲法の基本的原則", u"民主政治と政治参加"};
constexpr SV kNowCivKokusai[] = {u"世界平和と人類の福祉の増大", u"よりよい社会を目指して"};
constexpr MainTopic kNowCivics[] = {
    {u"私たちと現代社会", kNowCivGendai},
    {u"私たちと経済", kNowCivKeizai},
    {u"私たちと政治", kNowCivSeiji},
    {u"私たちと国際社会の諸課題", kNowCivKokusai},
    {u"その他", kAdvice},
};

// English: one main-topic list, a grammar list per grade in the most common
// textbook order.
constexpr SV kNowEn1Bunpo[] = {u"be動詞",     u"一般動詞", u"助動詞（can）",    u"疑問詞",
                               u"複数形",     u"命令文",   u"三人称単数現在形", u"代名詞",
                               u"現在進行形", u"過去形",   u"過去進行形"};
constexpr SV kNowEn2Bunpo[] = {u"未来表現", u"助動詞",        u"接続詞", u"There is ～．の文",
                               u"不定詞",   u"動名詞",        u"文型",   u"比較",
                               u"受動態",   u"注意すべき表現"};
constexpr SV kNowEn3Bunpo[] = {u"現在完了形", u"現在完了進行形", u"不定詞",
                               u"原形不定詞", u"間接疑問文",     u"分詞の形容詞（的）用法",
                               u"関係代名詞", u"仮定法",         u"文型を作る動詞"};
// Shared by all three current English grades.
constexpr SV kNowEnRyoiki[] = {u"聞くこと", u"読むこと", u"話すこと［やり取り］",
                               u"話すこと［発表］", u"書くこと"};
// Inserting 五つの領域 at index 2 moves 学習について from combo index 2 (former set) to 3, and その他 from 3 to
// 4. This is why a main-topic digit means something only together with its set.
constexpr MainTopic kNowEnglish1[] = {{u"文法事項", kNowEn1Bunpo},
                                      {u"五つの領域", kNowEnRyoiki},
                                      {u"学習について", kEnGakushu},
                                      {u"その他", kEnSonota}};
constexpr MainTopic kNowEnglish2[] = {{u"文法事項", kNowEn2Bunpo},
                                      {u"五つの領域", kNowEnRyoiki},
                                      {u"学習について", kEnGakushu},
                                      {u"その他", kEnSonota}};
constexpr MainTopic kNowEnglish3[] = {{u"文法事項", kNowEn3Bunpo},
                                      {u"五つの領域", kNowEnRyoiki},
                                      {u"学習について", kEnGakushu},
                                      {u"その他", kEnSonota}};

// Same shape and indexing as kTables. MainTopics swaps the two grids by the set argument alone.
constexpr std::span<const MainTopic>
    kCurrentTables[TopicTables::kSubjectCount][TopicTables::kGradeCount] = {
        {kNowJapanese, kNowJapanese, kNowJapanese},
        {kNowMathematics1, kNowMathematics2, kNowMathematics3},
        {kNowScience1, kNowScience2, kNowScience3},
        {kNowGeography, kNowHistory, kNowCivics},
        {kNowEnglish1, kNowEnglish2, kNowEnglish3},
};

} // namespace

// Both indices are checked before the grid is read. kNoSubject, a subject above 5 and a grade of
// -1 (no selection) all give an empty span. Any set other than Current reads the former grid.
std::span<const MainTopic> TopicTables::MainTopics(int subject, int gradeOrField, TopicSet set)
{
    if (subject < 1 || subject > kSubjectCount || gradeOrField < 0 || gradeOrField >= kGradeCount)
        return {};
    // For example, subject 4, field 2, Former reads kTables[3][2], which is kCivics.
    return set == TopicSet::Current ? kCurrentTables[subject - 1][gradeOrField]
                                    : kTables[subject - 1][gradeOrField];
}

// Index 0, the prompt, and any index past the table give nullptr. Otherwise the result points into
// static data. For example, Find(2, 1, 4): the span has size 3, and 4 > 3 gives nullptr.
const MainTopic *TopicTables::Find(int subject, int gradeOrField, int topic, TopicSet set)
{
    const auto topics = MainTopics(subject, gradeOrField, set);
    // The cast to size_t comes only after the topic < 1 test, so a negative index never turns into
    // a huge unsigned value.
    if (topic < 1 || static_cast<std::size_t>(topic) > topics.size())
        return nullptr;
    return &topics[static_cast<std::size_t>(topic) - 1];
}

std::span<const std::u16string_view> TopicTables::SubTopics(int subject, int gradeOrField,
                                                            int topic, TopicSet set)
{
    const MainTopic *found = Find(subject, gradeOrField, topic, set);
    // A missing topic, bad subject or bad grade all end in an empty span here.
    return found ? found->subTopics : std::span<const std::u16string_view>{};
}

bool TopicTables::IsSingleItem(int subject, int gradeOrField, int topic, TopicSet set)
{
    // An empty list counts as false. For example, Japanese topic 3 (書くこと) has one sub-topic, so
    // this returns true in every grade.
    return SubTopics(subject, gradeOrField, topic, set).size() == 1;
}

// Takes the maximum over all three columns. Japanese sees the same array three times, which leaves
// the maximum unchanged. For an unknown subject every column is empty, so the result is 0.
int TopicTables::LongestSubTopicList(int subject, TopicSet set)
{
    std::size_t longest = 0;
    for (int g = 0; g < kGradeCount; ++g) {
        for (const MainTopic &topic : MainTopics(subject, g, set))
            longest = std::max(longest, topic.subTopics.size());
    }
    // For example, English in the former set gives 11, 11 and 8, so 11. The value is used as a
    // radio count.
    return static_cast<int>(longest);
}

} // namespace tavik
