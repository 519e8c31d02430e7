/*
 * Covers the XML layer from parsing through searching to printing. The parser accepts some
 * documents that break XML, provided the meaning is clear, and refuses the rest with a null
 * result. The printer has a UTF-8 form that indents and a plain form without indentation, and both
 * must turn any value into legal XML. Most tests parse a text, work on its nodes and compare the
 * collected or printed text. One also asks the external xmllint.
 */
#include <gtest/gtest.h>

#include "platform/unicode.h"
#include "support/xmllint.h"
#include "util/printed_element.h"
#include "util/xml_content.h"
#include "util/xml_printer.h"
#include "util/xml_search.h"
#include "util/xml_syntax.h"

namespace mivo::XmlUtil {
namespace {

TEST(XmlParser, KeepsWhiteSpaceWithinTheRootAsItStands) {
  // A byte order mark and blanks may precede the declaration, and an attribute may hold raw angle
  // brackets.
  const auto document = ParseDocument(
      "\uFEFF <?xml version='1.0'?> <?pi?> <p x='> <'>\n  <a>a</a> <a>b</a>\t<!-- > < "
      "--><![CDATA[> <]]>\n</p>\n ");
  ASSERT_TRUE(document);
  EXPECT_EQ(CollectText(document->RootElement()), u"\n  a b\t> <\n");
  EXPECT_EQ(AttributeView(document->RootElement(), "x"), "> <");
  // White space outside the root leaves no text node on either side, though it is kept inside.
  EXPECT_EQ(document->FirstChild()->ToText(), nullptr);
  EXPECT_EQ(document->LastChild(), document->RootElement());

  // No name is special: what the gaps mean is the reader's business.
  for (const char* name : {"i", "Font", "x:span", "p"}) {
    const std::string open = std::string("<") + name + ">";
    const std::string close = std::string("</") + name + ">";
    const auto nested = ParseDocument("<r>\n  " + open + "a" + close + "\n\t" + open + "b" + close +
                                      "<br/>\n" + open + close + "\n</r>");
    ASSERT_TRUE(nested) << name;
    EXPECT_EQ(CollectText(nested->RootElement()), u"\n  a\n\tb\n\n") << name;
  }
}

TEST(XmlParser, DropsGapsWithLineBreaksWhereTheReaderCallsThemLayout) {
  const auto document =
      ParseDocument("<r>\n  <a>a</a> <a>b</a>\n  <a> c\n</a>\n</r>", LineBreakGaps::Layout);
  ASSERT_TRUE(document);
  // Only white space between tags that holds a line break is dropped. The single blank between two
  // elements stays, and so does the break inside the last element, because it belongs to text.
  EXPECT_EQ(CollectText(document->RootElement()), u"a b c\n");
}

// A processing instruction may stand anywhere in the prolog and the content (XML 1.0, 2.6).
TEST(XmlParser, TakesProcessingInstructionsWhereverXmlAllowsThem) {
  for (const char* prolog : {"<?xml version='1.0'?><!-- c --><?xml-stylesheet href='a'?>",
                             "<!DOCTYPE p>\n<?pi?>", "<?xml-stylesheet href='a'?>\n<!-- c -->"}) {
    const auto document = ParseDocument(std::string(prolog) + "\n<p>a<?pi x?>b</p>");
    ASSERT_TRUE(document) << prolog;
    // The instruction cuts the text in two, but the collected text joins it again.
    EXPECT_EQ(CollectText(document->RootElement()), u"ab") << prolog;
  }
}

TEST(XmlParser, ReadsAStrayAmpersandAsItself) {
  // Known references are decoded, HTML names such as nbsp included. An ampersand that starts none
  // stays, in text, attributes and CDATA alike.
  const auto document = ParseDocument("<p x='&lt;R&D'>&#65; fish & chips&nbsp;<![CDATA[&]]>&</p>");
  EXPECT_EQ(CollectText(document->RootElement()), u"A fish & chips\u00A0&&");
  EXPECT_EQ(AttributeView(document->RootElement(), "x"), "<R&D");
}

// Where a document breaks XML only so far that a reader can tell what was meant, it is read.
TEST(XmlParser, ReadsWhatBreaksXmlOnlyWhereItsMeaningIsPlain) {
  // A bracket is text when a blank, a digit, "=" or another "<" follows; in "thx<<</p>" the third
  // one starts the closing tag. HTML names need their semicolon, unknown ones stay, and
  // "&amp;eacute;" is decoded only once. Comments and CDATA are left as they are.
  const std::pair<std::string, std::u16string> cases[] = {
      {"<p>thx<<</p>", u"thx<<"},
      {"<p>a < b <3 <= <</p>", u"a < b <3 <= <"},
      {"<p>caf&eacute;&nbsp;&notin;&amp;eacute;</p>", u"caf\u00E9\u00A0\u2209&eacute;"},
      {"<p>&eacute &unknown; &#233;</p>", u"&eacute &unknown; \u00E9"},
      {"<p><!-- < &eacute; --><![CDATA[<&eacute;]]></p>", u"<&eacute;"}};
  for (const auto& [text, content] : cases) {
    const auto document = ParseDocument(text);
    ASSERT_TRUE(document) << text;
    EXPECT_EQ(CollectText(document->RootElement()), content) << text;
  }
  // Of repeated attributes the first value counts, whatever the quotes.
  const auto repeated = ParseDocument("<p a='1' b=\"&\" a='&eacute;' b='3'\n c='4' a=\"5\"/>");
  ASSERT_TRUE(repeated);
  EXPECT_EQ(AttributeView(repeated->RootElement(), "a"), "1");
  EXPECT_EQ(AttributeView(repeated->RootElement(), "b"), "&");
  EXPECT_EQ(AttributeView(repeated->RootElement(), "c"), "4");
  // In "a<b" a letter follows the bracket, so it is read as a tag, which is never finished.
  for (const char* text : {"<p>a<b</p>", "<p a='1' a></p>", "<p>a</q>", "<p>x</p><"}) {
    EXPECT_FALSE(ParseDocument(text)) << text;
  }
}

TEST(XmlParser, RefusesMalformedAndHostileDocuments) {
  std::string manyAttributes = "<a";
  for (int i = 0; i < 1000; ++i) manyAttributes += " x" + std::to_string(i) + "=''";
  std::string deep;
  // Both generated documents are well-formed. They are refused for their size alone: 1000
  // attributes on one element, and elements nested 1000 deep.
  for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
  for (const std::string& text :
       std::vector<std::string>{"", "text <a/>", "<", "<a>", "<a x='/>", "<!-- -->",
                                "<a>&#&#&#</a>", manyAttributes + "/>", deep}) {
    EXPECT_FALSE(ParseDocument(text)) << text;
  }
}

TEST(XmlSearch, WalksInDocumentOrderAndFollowsFirstChildren) {
  const auto document = ParseDocument(
      "<tt>p<body><div><p n='1'><p n='2'/></p><br/><p n='3'/></div><div><p "
      "n='4'/></div></body></tt>");
  const XmlElement* root = document->RootElement();
  const auto numbers = [](const std::vector<const XmlElement*>& elements) {
    std::string text;
    for (const XmlElement* element : elements) text += AttributeView(element, "n");
    return text;
  };
  // Document order, with nested elements included. The outermost search leaves out 2, which lies
  // inside 1, unless a depth of 2 is given.
  EXPECT_EQ(numbers(FindDescendantElements(root, "p")), "1234");
  EXPECT_EQ(numbers(OutermostElements(root, "p")), "134");
  EXPECT_EQ(numbers(OutermostElements(root, "p", 2)), "1234");
  // The node search goes by value, so the text "p" counts beside the four elements. It also comes
  // first, which is why the next line gets a text node.
  EXPECT_EQ(FindDescendantNodes(root, "p").size(), 5u);
  EXPECT_NE(FindChildOrDescendant(root, "p")->ToText(), nullptr);
  EXPECT_EQ(numbers({FindFirstElement(root, "p")}), "1");
  // The path goes through the first matching div only, so 4 is missing, and 2 is no direct child.
  // The path may also start with the root's own name.
  EXPECT_EQ(numbers(FindAllByPath(root, "body/div/p")), "13");
  EXPECT_EQ(numbers(FindAllByPath(root, "tt/body/div/p")), "13");
  // A step that isn't found gives null.
  EXPECT_EQ(FindByPath(root, "body/missing/p"), nullptr);
  EXPECT_EQ(FindByPath(document.get(), "tt/body"), root->FirstChildElement());
}

TEST(PrintedElement, IsPrintedAsTheSameNodesWouldBe) {
  const auto nodes =
      ParseDocument("<div><!x><p a='&lt;'><s>&amp;\uFFFF</s><br/><s><![CDATA[<]]></s></p></div>");
  PrintedElement cue("p");
  cue.AddAttribute("a", u"<");
  cue.Open("s");
  cue.AddText(u"&\uFFFF");
  cue.Close();
  cue.AddEmpty("br");
  // This element is left open, and AppendTo has to close it along with the outer one.
  cue.Open("s");
  cue.AddCdata(u"<");
  const auto document = ParseDocument("<div><!x></div>");
  // AppendTo consumes the element, hence the move.
  std::move(cue).AppendTo(document->RootElement());
  // The node tree needs the name "p" to keep that element on one line, while the printed element
  // brings its finished form. The character U+FFFF, which XML forbids, must come out alike in
  // both.
  EXPECT_EQ(DocumentToUtf8Text(*document), DocumentToUtf8Text(*nodes, "p"));
}

TEST(XmlPrinter, IndentsContainersButNeverACue) {
  const auto document = ParseDocument(
      "<?xml version=\"1.0\" encoding=\"utf-16\"?><!DOCTYPE tt><tt> <t>un<i>believ</i>able</t>"
      "<div><p><s>a</s><br/><s>b</s> <s>c</s></p></div></tt>");
  // The declared encoding changes to that of the output. White space between containers gives way
  // to indentation, but an element with text of its own and the element named as the cue stay on
  // one line, with the blank between the two spans.
  EXPECT_EQ(wideToString(DocumentToUtf8Text(*document, "p")),
            R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE tt>
<tt>
    <t>un<i>believ</i>able</t>
    <div>
        <p><s>a</s><br/><s>b</s> <s>c</s></p>
    </div>
</tt>)");
}

TEST(XmlPrinter, KeepsOnlyTheLegalPartsOfAProlog) {
  // A declaration counts only in first place and with a proper version, and only the first
  // document type is kept. One with an internal subset is dropped whole, as is an instruction
  // whose name starts with a digit.
  const std::pair<std::string, std::string> cases[] = {
      {"<?xml version='1.0' standalone='no'?><?a b?>",
       "<?xml version='1.0' standalone='no'?>\n<?a b?>\n"},
      {"<?xml versio='1.0'?><?1a?>", ""},
      {"<?a?><?xml version='1.0'?>", "<?a?>\n"},
      {"<!DOCTYPE t SYSTEM 't.dtd'><!DOCTYPE u>", "<!DOCTYPE t SYSTEM 't.dtd'>\n"},
      {"<!DOCTYPE t [<!ENTITY a 'b'>]>", ""}};
  for (const auto& [prolog, kept] : cases) {
    EXPECT_EQ(wideToString(DocumentToUtf8Text(*ParseDocument(prolog + "<t/>"))), kept + "<t/>");
  }
}

TEST(XmlSyntax, KnowsWhichNonAsciiNamesAreLegal) {
  // The middle dot may stand inside a name but not at its start. The parser takes the illegal
  // names below as well, so legality needs this separate check.
  EXPECT_TRUE(HasLegalNames(*ParseDocument("<é><字 a·b=''/></é>")));
  for (const char* text : {"<a><b×/></a>", "<a b='' c«=''/>", "<·a/>"}) {
    EXPECT_FALSE(HasLegalNames(*ParseDocument(text))) << text;
  }
}

// A parser that knows namespaces refuses a second colon in a name, or one at either end.
TEST(XmlSyntax, TakesAColonOnlyBetweenAPrefixAndItsLocalPart) {
  EXPECT_TRUE(HasLegalNames(*ParseDocument("<a:b xml:lang='en' c=''/>")));
  // The first case has a time code inside the attribute's name, which adds two more colons.
  for (const char* text : {"<a xml:la00:00:01.000ng='en'/>", "<a:b:c/>", "<a b:=''/>", "<:a/>"}) {
    EXPECT_FALSE(HasLegalNames(*ParseDocument(text))) << text;
  }
}

TEST(XmlPrinter, NoValueCanBreakTheDocument) {
  // The NUL is added as a character, because a literal would end there. It and the two other
  // characters that XML forbids each become a blank, which makes the three at the end of the legal
  // text.
  const WideString nasty = WideString(u"a < b & \"c\" ]]> </p>\n") + u'\0' + u"\x1B\xFFFF";
  const WideString legal = u"a < b & \"c\" ]]> </p>\n   ";
  XmlDocument document;
  XmlElement* root = AppendElement(&document, "p");
  SetAttribute(root, "x", nasty);
  AppendText(root, nasty);
  // The text contains "]]>", which would end a CDATA section early if written as it stands.
  AppendText(root, nasty)->SetCData(true);
  for (const WideString& text : {DocumentToUtf8Text(document), DocumentToText(document)}) {
    EXPECT_TRUE(test::IsWellFormedXml(krStr_wchar_to_UTF8(text)));
    // A raw line break in an attribute would be read back as a blank, so it has to be written as a
    // reference.
    EXPECT_NE(text.find(u"&#xA;"), kNotFound);
    const auto again = ParseDocument(krStr_wchar_to_UTF8(text));
    ASSERT_TRUE(again);
    EXPECT_EQ(AttributeText(again->RootElement(), "x"), legal);
    EXPECT_EQ(CollectText(again->RootElement()), legal + legal);
  }
}

TEST(XmlPrinter, ThePlainFormHasNoEmptyElementTags) {
  const auto document = ParseDocument("<?xml version='1.0'?><!-- c --><p>x&lt;y<br/></p>");
  // This form puts a break after each closing tag and leaves the comment out. The content form
  // below also leaves the text unescaped, so it can't always be parsed again.
  EXPECT_EQ(DocumentToText(*document), u"<?xml version='1.0'?><p>x&lt;y<br></br>\n</p>\n");
  EXPECT_EQ(ContentAsXml(document->RootElement()), u"x<y<br></br>\n");
  XmlDocument copy;
  CopySiblingsInto(document->FirstChild(), copy);
  EXPECT_EQ(DocumentToUtf8Text(copy), DocumentToUtf8Text(*document));
}

TEST(XmlContent, AFragmentBecomesNodesAndAnythingElseText) {
  // Where the fragment lands depends on how it begins: one that starts with a tag goes behind the
  // existing content, one that starts with text goes in front. A fragment that doesn't parse
  // becomes escaped text.
  const std::pair<TextView, TextView> cases[] = {{u"<b>x</b>", u"<p><old/><b>x</b></p>"},
                                                 {u"a<b>x</b>c", u"<p>a<b>x</b>c<old/></p>"},
                                                 {u"a <b", u"<p>a &lt;b<old/></p>"}};
  for (const auto& [fragment, expected] : cases) {
    const auto document = ParseDocument("<p><old/></p>");
    SetContentFromXml(document->RootElement(), fragment);
    EXPECT_EQ(DocumentToUtf8Text(*document, "p"), expected);
  }
}

}  // namespace
}  // namespace mivo::XmlUtil
