/*
 * Holds the word tables that the language guess adds up. Each list has six places, and a language
 * may draw on several lists. Some lists are evidence for a language, others only speak against a
 * neighbour, and a few do both. A list takes part only if kAllLists names it too.
 */
#pragma once

#include <array>

#include "platform/wide_text.h"

// Words that are common in the dialogue of each language, matched with their letter case. An
// entry that stands twice counts twice. Some are spelt as they look when read in the wrong code
// page, which is how many files arrive.

namespace mivo::LanguageWords {

using WordList = std::array<TextView, 6>;

inline constexpr WordList kEn = {u"we", u"are", u"and", u"you", u"your", u"what"};
inline constexpr WordList kDa1 = {u"gider", u"bliver", u"virkelig", u"kommer", u"tilbage", u"Hej"};
// Five of these six also stand in kNo2, so the two languages are told apart by kNo1 and kDa3.
inline constexpr WordList kDa2 = {u"vi", u"han", u"og", u"jeg", u"var", u"men"};
// Not counted for Danish; two hits here rule out Norwegian.
inline constexpr WordList kDa3 = {u"siger", u"dig", u"mig", u"mærkelig", u"tilbage", u"spørge"};
// The counterpart of kDa3: not counted for Norwegian, but two hits rule out Danish.
inline constexpr WordList kNo1 = {u"ut", u"deg", u"meg", u"merkelig", u"mye", u"spørre"};
inline constexpr WordList kNo2 = {u"vi", u"er", u"og", u"jeg", u"var", u"men"};
// Also weighed against Danish and Norwegian, which pass only with more hits than this list has.
inline constexpr WordList kNl = {u"van", u"het", u"een", u"Het", u"mij", u"zijn"};
inline constexpr WordList kSv = {u"vi", u"är", u"och", u"Jag", u"inte", u"för"};
inline constexpr WordList kEs1 = {u"el", u"bien", u"Vamos", u"Hola", u"casa", u"con"};
// Not counted for Spanish; two hits rule out French and Italian.
inline constexpr WordList kEs2 = {u"Hola", u"nada", u"Vamos", u"pasa", u"los", u"como"};
// Not counted for French; two hits rule out Spanish and Italian.
inline constexpr WordList kFr1 = {u"Cest", u"cest", u"pas", u"vous", u"pour", u"suis"};
inline constexpr WordList kFr2 = {u"un", u"vous", u"avec", u"pas", u"ce", u"une"};
inline constexpr WordList kDe = {u"und", u"auch", u"sich", u"bin", u"hast", u"möchte"};
inline constexpr WordList kPl = {u"Czy", u"ale", u"ty", u"siê", u"jest", u"mnie"};
// Of the three Italian lists, this one also rules out French, at two hits.
inline constexpr WordList kIt1 = {u"Cosa", u"sono", u"Grazie", u"Buongiorno", u"bene", u"questo"};
inline constexpr WordList kIt2 = {u"davvero", u"negativo",  u"essere",
                                  u"vuole",   u"sensitivo", u"venire"};
inline constexpr WordList kIt3 = {u"ragazzi", u"propriamente", u"numero",
                                  u"hanno",   u"giorno",       u"faccio"};
inline constexpr WordList kPt = {u"não", u"Não", u"Estás", u"Então", u"isso", u"com"};
// The first word stands twice, so each time it occurs it adds 2.
inline constexpr WordList kEl1 = {u"Ενταξει", u"Ενταξει", u"πρεπει",
                                  u"Λοιπον",  u"τιποτα",  u"ξερεις"};
inline constexpr WordList kEl2 = {u"μου", u"είναι", u"Είναι", u"αυτό", u"καλά", u"Γιώργο"};
inline constexpr WordList kRu = {u"все", u"это", u"как", u"сюда", u"Давай", u"Иван"};
inline constexpr WordList kBg = {u"Какво", u"тук", u"може", u"Как", u"Ваше", u"какво"};
// "sam" and "što" stand in kSr too. Croatian also needs a hit in kHt, so a text without one can
// still come out as Serbian.
inline constexpr WordList kHr = {u"sam", u"öto", u"äto", u"ovo", u"vas", u"što"};
// The blank is part of the entry. The tally takes the first entry as its one pattern with a blank,
// so all six must stay the same. One hit adds 6, but the verdict asks only for more than 0.
inline constexpr WordList kHt = {u"htjeti ", u"htjeti ", u"htjeti ",
                                 u"htjeti ", u"htjeti ", u"htjeti "};
// Three verdicts ask for this list: the earlier Hebrew and Romanian ones and Arabic itself.
inline constexpr WordList kAr = {u"من", u"هل", u"لا", u"فى", u"لقد", u"ما"};
// The repeats are weights: the first word adds 4 and the last adds 2. Three of the first make 12,
// which passes the limit of 10.
inline constexpr WordList kHe1 = {u"אולי", u"אולי", u"אולי", u"אולי", u"טוב", u"טוב"};
// Decides for Hebrew alone, once the Arabic verdict has failed.
inline constexpr WordList kHe2 = {u"אתה", u"אולי", u"הוא", u"בסדר", u"יודע", u"טוב"};
inline constexpr WordList kRo1 = {u"fãcut", u"Fãrã", u"spune", u"decât", u"pentru", u"vreau"};
inline constexpr WordList kRo2 = {u"trãiascã", u"niciodatã", u"înseamnã",
                                  u"vorbesti", u"oamenii",   u"Asteaptã"};
// Counted for Romanian with kRo1 and kRo2, and alone against French, which fails at five hits.
inline constexpr WordList kRo3 = {u"sînt", u"aici", u"Sînt", u"domnule", u"pentru", u"Vreau"};
// This list and the next two hold only ASCII spellings. Their sum is compared apart from that of
// the first three and never added to it.
inline constexpr WordList kRo4 = {u"vrea", u"atunci", u"Poate", u"Acum", u"memoria", u"soarele"};
inline constexpr WordList kRo5 = {u"nevoie",   u"decat",   u"echilibrul",
                                  u"vorbesti", u"oamenii", u"zeului"};
inline constexpr WordList kRo6 = {u"daca", u"pentru", u"acum", u"soare", u"trebuie", u"Trebuie"};
inline constexpr WordList kSr = {u"sam", u"što", u"nije", u"Šta", u"ovde", u"za"};
inline constexpr WordList kVi = {u"không", u"tôi", u"anh", u"đó", u"Tôi", u"ông"};
inline constexpr WordList kHu = {u"hogy", u"lesz", u"tudom", u"vagy", u"mondtam", u"még"};
inline constexpr WordList kTr1 = {u"önce", u"lazým", u"benim", u"çalýþýyor", u"burada", u"efendim"};
// "benim" is in both Turkish lists, so each one adds 2.
inline constexpr WordList kTr2 = {u"için", u"Tamam", u"Hayır", u"benim", u"daha", u"deðil"};
inline constexpr WordList kId1 = {u"dengan", u"untuk", u"rumah", u"dalam", u"sudah", u"bertemu"};
inline constexpr WordList kId2 = {u"yang", u"tahu", u"bisa", u"akan", u"tahun", u"tapi"};
// Thai puts no blanks between words, so an entry counts only where it fills the whole run between
// two blanks or signs.
inline constexpr WordList kTh1 = {u"ไม่", u"พระเจ้า", u"หัวหน้า", u"สมชาย", u"สมศรี", u"วิชัย"};
inline constexpr WordList kTh2 = {u"โอ", u"ดร", u"คุณตำรวจ", u"มานะ", u"มานี", u"ปิติ"};
inline constexpr WordList kKo = {u"그리고", u"아니야", u"하지만", u"말이야", u"그들은", u"우리가"};
inline constexpr WordList kFi1 = {u"täällä", u"poika", u"Kiitos", u"enää", u"vielä", u"tässä"};
inline constexpr WordList kFi2 = {u"että", u"kuin", u"minä", u"mitään", u"Mutta", u"siitä"};

// Japanese and Chinese put no blanks between words: these are matched anywhere.
inline constexpr WordList kJp1 = {u"シ", u"ュ", u"シン", u"シ", u"ン", u"ユ"};
// Over the four lists "シ" stands six times, so a single one adds 6 and passes a `minCount` of 2,
// whose double is 4. All entries are kana, so a text in Han alone scores nothing here and can go
// on to the Chinese verdict.
inline constexpr WordList kJp2 = {u"イ", u"ン", u"チ", u"ェ", u"ク", u"ハ"};
inline constexpr WordList kJp3 = {u"シ", u"ュ", u"う", u"シ", u"ン", u"サ"};
inline constexpr WordList kJp4 = {u"シ", u"ュ", u"シ", u"ン", u"だ", u"う"};
// Entries must have one or two units, since the tally looks up no longer pieces of such text. "上好"
// adds 5 over the four lists: 1 for "上", 1 for the pair and 3 for "好".
inline constexpr WordList kZh1 = {u"是", u"是早", u"吧", u"的", u"爱", u"上好"};
inline constexpr WordList kZh2 = {u"的", u"啊", u"好", u"好", u"亲", u"的"};
inline constexpr WordList kZh3 = {u"谢", u"走", u"吧", u"晚", u"上", u"好"};
inline constexpr WordList kZh4 = {u"来", u"卡", u"拉", u"吐", u"滚", u"他"};

// The tally makes counters only for the lists named here. Summing one that is left out would throw
// for any entry that no other list holds, so a new list must be added here as well.
inline constexpr const WordList* kAllLists[] = {
    &kEn,  &kDa1, &kDa2, &kDa3, &kNo1, &kNo2, &kNl,  &kSv,  &kEs1, &kEs2, &kFr1,
    &kFr2, &kDe,  &kPl,  &kIt1, &kIt2, &kIt3, &kPt,  &kEl1, &kEl2, &kRu,  &kBg,
    &kHr,  &kHt,  &kAr,  &kHe1, &kHe2, &kRo1, &kRo2, &kRo3, &kRo4, &kRo5, &kRo6,
    &kSr,  &kVi,  &kHu,  &kTr1, &kTr2, &kId1, &kId2, &kTh1, &kTh2, &kKo,  &kFi1,
    &kFi2, &kJp1, &kJp2, &kJp3, &kJp4, &kZh1, &kZh2, &kZh3, &kZh4};

}  // namespace mivo::LanguageWords
