#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A typed view of the XML-RPC methodResponse documents that OpenSubtitles answers with.
// Every node type is a light handle on one element of the document's tree; every read goes
// to the tree, and no value is copied. A single child or text element that is missing is appended
// empty when asked for, so reads along a path never come back absent: an answer that lacks a part
// reads as if that part were empty. Handles live as long as their document.
namespace lorvent::xmlrpc {

// Any failure to read a service answer through the model.
class XmlAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The answer is not well-formed XML; the message gives the parser's reason, the line
// number and the start of that line.
class XmlParseError : public XmlAnswerError {
public:
    using XmlAnswerError::XmlAnswerError;
};
// The answer's document element is not a methodResponse.
class NotAMethodResponseError : public XmlAnswerError {
public:
    using XmlAnswerError::XmlAnswerError;
};
// An item index outside a collection; the message names the index.
class XmlListIndexError : public XmlAnswerError {
public:
    using XmlAnswerError::XmlAnswerError;
};
// A text element holding more than one text node or a child element; the message names
// the element.
class XmlTextNodeError : public XmlAnswerError {
public:
    using XmlAnswerError::XmlAnswerError;
};

// One service answer, parsed once. The empty text makes an empty document.
class XmlAnswerDocument {
public:
    // Raises XmlParseError for text that is not well-formed XML.
    explicit XmlAnswerDocument(std::string_view answerText);
    XmlAnswerDocument(const XmlAnswerDocument&) = delete;
    XmlAnswerDocument& operator=(const XmlAnswerDocument&) = delete;

    pugi::xml_document& Tree() { return m_tree; }

private:
    friend class XmlCollectionView;
    pugi::xml_document m_tree;
    // The item elements of each collection read so far. Readers walk from the root for
    // every value, so positional reads on a list of hundreds of results must not scan it.
    std::unordered_map<pugi::xml_node_struct*, std::vector<pugi::xml_node>> m_items;
};

// A single element, found or created by name.
class XmlNodeView {
public:
    XmlNodeView(XmlAnswerDocument& document, pugi::xml_node node)
        : m_document(&document), m_node(node) {}
    pugi::xml_node Node() const { return m_node; }

protected:
    template <typename View> View ViewOf(pugi::xml_node node) const {
        return View(*m_document, node);
    }
    // The first child element named `tag` (or with `tag` as its local name), appended
    // empty when there is none.
    pugi::xml_node Child(std::string_view tag) const;
    // The text of child element `tag`: empty for no content, the value of a single text
    // or CDATA node; XmlTextNodeError for anything else.
    std::string ChildText(std::string_view tag) const;

    XmlAnswerDocument* m_document;
    pugi::xml_node m_node;
};

// The child elements with one local name, in document order; other children do not count.
class XmlCollectionView : public XmlNodeView {
public:
    XmlCollectionView(XmlAnswerDocument& document, pugi::xml_node node, std::string_view itemTag)
        : XmlNodeView(document, node), m_itemTag(itemTag) {}
    int GetCount() const { return static_cast<int>(Items().size()); }

protected:
    // Raises XmlListIndexError for an index outside 0 to GetCount() - 1.
    pugi::xml_node ItemAt(int index) const;

private:
    const std::vector<pugi::xml_node>& Items() const;

    std::string_view m_itemTag;
};

class TXMLstructType;
class TXMLarrayType;

class TXMLvalueType : public XmlNodeView {
public:
    using XmlNodeView::XmlNodeView;
    // Any kind other than string (int, boolean, ...) reads as the empty text.
    std::string GetString() const { return ChildText("string"); }
    TXMLstructType GetStruct() const;
    TXMLarrayType GetArray() const;
    // The double's text as written; nothing is converted.
    std::string GetDouble() const { return ChildText("double"); }
};

class TXMLmemberType : public XmlNodeView {
public:
    using XmlNodeView::XmlNodeView;
    std::string GetName() const { return ChildText("name"); }
    TXMLvalueType GetValue() const { return ViewOf<TXMLvalueType>(Child("value")); }
};

class TXMLstructType : public XmlCollectionView {
public:
    TXMLstructType(XmlAnswerDocument& document, pugi::xml_node node)
        : XmlCollectionView(document, node, "member") {}
    TXMLmemberType GetMember(int index) const { return ViewOf<TXMLmemberType>(ItemAt(index)); }
};

class TXMLdataType : public XmlCollectionView {
public:
    TXMLdataType(XmlAnswerDocument& document, pugi::xml_node node)
        : XmlCollectionView(document, node, "value") {}
    TXMLvalueType GetValue(int index) const { return ViewOf<TXMLvalueType>(ItemAt(index)); }
};

class TXMLarrayType : public XmlNodeView {
public:
    using XmlNodeView::XmlNodeView;
    TXMLdataType GetData() const { return ViewOf<TXMLdataType>(Child("data")); }
};

inline TXMLstructType TXMLvalueType::GetStruct() const {
    return ViewOf<TXMLstructType>(Child("struct"));
}
inline TXMLarrayType TXMLvalueType::GetArray() const {
    return ViewOf<TXMLarrayType>(Child("array"));
}

class TXMLparamType : public XmlNodeView {
public:
    using XmlNodeView::XmlNodeView;
    TXMLvalueType GetValue() const { return ViewOf<TXMLvalueType>(Child("value")); }
};

class TXMLparamsType : public XmlNodeView {
public:
    using XmlNodeView::XmlNodeView;
    // Only the first param is reachable.
    TXMLparamType GetParam() const { return ViewOf<TXMLparamType>(Child("param")); }
};

class TXMLmethodResponseType : public XmlNodeView {
public:
    using XmlNodeView::XmlNodeView;
    // A fault answer has no params and reads as an empty one.
    TXMLparamsType GetParams() const { return ViewOf<TXMLparamsType>(Child("params")); }
};

// The names callers hold.
using IXMLmethodResponseType = TXMLmethodResponseType;
using IXMLparamsType = TXMLparamsType;
using IXMLparamType = TXMLparamType;
using IXMLvalueType = TXMLvalueType;
using IXMLstructType = TXMLstructType;
using IXMLmemberType = TXMLmemberType;
using IXMLarrayType = TXMLarrayType;
using IXMLdataType = TXMLdataType;

// The typed root of `document`. An empty document gets an empty methodResponse; a
// document element of another name raises NotAMethodResponseError.
IXMLmethodResponseType GetmethodResponse(XmlAnswerDocument& document);

} // namespace lorvent::xmlrpc
