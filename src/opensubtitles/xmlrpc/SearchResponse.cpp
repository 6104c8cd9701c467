/*
 * Parses a service answer into a tree and reads it through views that find elements by name. A
 * caller makes an XmlAnswerDocument, takes the root from GetmethodResponse and walks down by
 * Child, ChildText and ItemAt. Asking for a missing child adds it to the tree, so even a const
 * read can change the document. Lists of items are gathered once per element and stored in the
 * document, which the views point to.
 */
#include "SearchResponse.h"

#include "platform/FailureCause.h"

#include <algorithm>
#include <cstring>

namespace lorvent::xmlrpc {
namespace {

constexpr std::string_view RootTag = "methodResponse";
// Enough of the offending line or name to find it in the answer, short enough for a
// message box.
constexpr std::size_t QuotedBytes = 80;

// A namespace prefix is ignored: "x:value" matches "value" by the part after the last colon. Case
// must match exactly.
bool HasTag(pugi::xml_node element, std::string_view tag) {
    const std::string_view name = element.name();
    if (name == tag)
        return true;
    const std::size_t colon = name.rfind(':');
    return colon != std::string_view::npos && name.substr(colon + 1) == tag;
}

std::string ParseErrorMessage(std::string_view text, const pugi::xml_parse_result& result) {
    // Clamped to the range 0 to text.size(), so the searches and the count below stay inside the
    // text.
    const std::size_t offset =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), text.size());
    // The search starts one byte before the error, so an error at a line end counts for the line
    // it closes. With "ab\ncd" and offset 4 it finds the break at 2, the line starts at 3 and its
    // number is 2.
    const std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const std::size_t from = offset == 0 || lineStart == std::string_view::npos ? 0 : lineStart + 1;
    const auto lineNumber = 1 + std::count(text.begin(), text.begin() + from, '\n');
    std::string_view line = text.substr(from);
    line = line.substr(0, line.find_first_of("\r\n"));
    return "The answer is not well-formed XML: " + std::string(result.description()) + " at line " +
           std::to_string(lineNumber) + ": " + ShowableExcerpt(line, QuotedBytes);
}

} // namespace

XmlAnswerDocument::XmlAnswerDocument(std::string_view answerText) {
    // The parser reports a text without a document element as an error, so the empty text is not
    // given to it. The tree stays without a root until GetmethodResponse adds one.
    if (answerText.empty())
        return;
    // Bytes are kept as they come (no re-encoding); a text element holding only blanks
    // keeps them, while the indentation between elements is dropped.
    const pugi::xml_parse_result result =
        m_tree.load_buffer(answerText.data(), answerText.size(),
                           pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        throw XmlParseError(ParseErrorMessage(answerText, result));
}

IXMLmethodResponseType GetmethodResponse(XmlAnswerDocument& document) {
    pugi::xml_node root = document.Tree().document_element();
    if (!root)
        root = document.Tree().append_child(std::string(RootTag).c_str());
    // The root must carry this exact name; the prefix allowance of HasTag applies to child
    // elements only.
    if (root.name() != RootTag)
        throw NotAMethodResponseError("The service's answer is not a methodResponse (its root "
                                      "element is \"" +
                                      ShowableExcerpt(root.name(), QuotedBytes) + "\")");
    return IXMLmethodResponseType(document, root);
}

pugi::xml_node XmlNodeView::Child(std::string_view tag) const {
    for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && HasTag(child, tag))
            return child;
    }
    // append_child is not const, so it is called on a copy of the handle. The copy refers to the
    // same element, and the next request for this tag finds the child added here.
    return pugi::xml_node(m_node).append_child(std::string(tag).c_str());
}

std::string XmlNodeView::ChildText(std::string_view tag) const {
    const pugi::xml_node element = Child(tag);
    const pugi::xml_node content = element.first_child();
    if (!content)
        return {};
    const bool text = content.type() == pugi::node_pcdata || content.type() == pugi::node_cdata;
    // Text followed by a sibling is refused too, rather than returning just the first piece of the
    // value.
    if (!text || content.next_sibling())
        throw XmlTextNodeError("The element \"" + ShowableExcerpt(element.name(), QuotedBytes) +
                               "\" holds more than a text");
    return content.value();
}

const std::vector<pugi::xml_node>& XmlCollectionView::Items() const {
    // The key is the tree's own node, so separate views of one element share a list. References
    // into an unordered_map survive later insertions, which keeps a returned list valid while
    // other collections are read.
    const auto [entry, added] = m_document->m_items.try_emplace(m_node.internal_object());
    if (added) {
        for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element && HasTag(child, m_itemTag))
                entry->second.push_back(child);
        }
    }
    return entry->second;
}

pugi::xml_node XmlCollectionView::ItemAt(int index) const {
    const std::vector<pugi::xml_node>& items = Items();
    // The sign is tested before the cast, which would turn -1 into a huge position.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw XmlListIndexError("List index out of bounds (" + std::to_string(index) + ") in \"" +
                                ShowableExcerpt(m_node.name(), QuotedBytes) + "\" with " +
                                std::to_string(items.size()) + " items");
    return items[static_cast<std::size_t>(index)];
}

} // namespace lorvent::xmlrpc
