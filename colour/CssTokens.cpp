/*
 * Cuts colour text into tokens in one pass from left to right, without copying: Name and Text are
 * views into the caller's string, which must outlive the tokens. Tokens() skips space and
 * comments, then next() picks a kind by looking a few characters ahead and moves the shared
 * position past what it took. An unclosed comment or an unusable number discards the whole list,
 * while an unknown character only becomes an Other token. Empty text gives an empty list, not a
 * failure.
 */
#include "CssTokens.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// A number written with more characters than this is no number a colour
// needs; the bound keeps the copy below on the stack.
constexpr qsizetype longestNumber = 128;

bool isLetter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

// ASCII digits only, where QChar::isDigit also takes those of other scripts: number() narrows each
// character to char, and std::from_chars reads ASCII alone.
bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool isNameChar(QChar ch)
{
    return isLetter(ch) || isDigit(ch) || ch == u'-' || ch == u'_' || ch.unicode() >= 0x80;
}

bool isSpace(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\f';
}

class TTokenizer
{
public:
    explicit TTokenizer(QStringView text)
        : text(text)
    {
    }

    std::optional<std::vector<TCssToken>> Tokens()
    {
        std::vector<TCssToken> tokens;
        for (;;) {
            bool space = false;
            if (!skipSpaceAndComments(space))
                return std::nullopt;
            if (at >= text.size())
                return tokens;
            const qsizetype start = at;
            std::optional<TCssToken> token = next();
            if (!token)
                return std::nullopt;
            token->SpaceBefore = space;
            token->Text = text.sliced(start, at - start);
            tokens.push_back(*token);
        }
    }

private:
    // Past the end this gives a null QChar, which none of the character tests here match, so
    // lookahead needs no bounds check of its own.
    QChar peek(qsizetype ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : QChar(); }

    // False on a comment that never ends.  Space tells whether white space
    // came: a comment is none (CSS Syntax 3 drops it without a trace).
    bool skipSpaceAndComments(bool &space)
    {
        for (;;) {
            while (at < text.size() && isSpace(text[at])) {
                ++at;
                space = true;
            }
            if (peek() != u'/' || peek(1) != u'*')
                return true;
            // The search starts after the opening pair, so that the opening's own star cannot also
            // serve as the closing one.
            const qsizetype end = text.indexOf(u"*/", at + 2);
            if (end < 0)
                return false;
            at = end + 2;
        }
    }

    bool startsNumber() const
    {
        const QChar c = peek();
        if (isDigit(c))
            return true;
        if (c == u'.')
            return isDigit(peek(1));
        if (c == u'+' || c == u'-')
            return isDigit(peek(1)) || (peek(1) == u'.' && isDigit(peek(2)));
        return false;
    }

    bool startsIdent() const
    {
        const QChar c = peek();
        if (isLetter(c) || c == u'_' || c.unicode() >= 0x80)
            return true;
        // A hyphen opens a name only before a letter, an underscore, a second hyphen or a
        // non-ASCII character; a lone one falls through to Minus in next().
        return c == u'-' && (isLetter(peek(1)) || peek(1) == u'_' || peek(1) == u'-' || peek(1).unicode() >= 0x80);
    }

    QStringView name()
    {
        const qsizetype start = at;
        while (at < text.size() && isNameChar(text[at]))
            ++at;
        return text.sliced(start, at - start);
    }

    std::optional<double> number()
    {
        const qsizetype start = at;
        if (peek() == u'+' || peek() == u'-')
            ++at;
        while (isDigit(peek()))
            ++at;
        if (peek() == u'.' && isDigit(peek(1))) {
            ++at;
            while (isDigit(peek()))
                ++at;
        }
        // An e is an exponent only when digits follow, with or without a sign: 1e3 is 1000, but
        // 1em stops after the 1 and leaves em for next() to take as the unit.
        if ((peek() == u'e' || peek() == u'E')
            && (isDigit(peek(1)) || ((peek(1) == u'+' || peek(1) == u'-') && isDigit(peek(2))))) {
            at += 2;
            while (isDigit(peek()))
                ++at;
        }
        // Only ASCII here.
        char digits[longestNumber];
        if (at - start > longestNumber)
            return std::nullopt;
        qsizetype n = 0;
        for (qsizetype i = start; i < at; ++i) {
            // std::from_chars refuses a leading plus, so it is dropped here; a minus is kept.
            if (i > start || text[i] != u'+')
                digits[n++] = char(text[i].unicode());
        }
        double value = 0;
        const auto [end, error] = std::from_chars(digits, digits + n, value);
        if (end != digits + n)
            return std::nullopt;
        if (error == std::errc::result_out_of_range) {
            // Past what a double holds: clamped, as browsers do, to the
            // largest one, or to zero where it is too small.
            const std::string_view written(digits, std::size_t(n));
            // Within longestNumber characters the digits alone cannot leave a double's range, so
            // the exponent took it out and its sign tells which way: 1e999 becomes the largest
            // double, -1e999 its negative, 1e-999 zero.
            const std::size_t e = written.find_first_of("eE");
            const bool tiny = e != std::string_view::npos && e + 1 < written.size() && written[e + 1] == '-';
            const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::max();
            return written.front() == '-' ? -magnitude : magnitude;
        }
        if (error != std::errc() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    std::optional<TCssToken> next()
    {
        TCssToken token;
        const QChar c = peek();
        // Numbers are tried before delimiters, so a sign touching a digit belongs to the number:
        // 1-2 gives the numbers 1 and -2 with no Minus between them, while 1 - 2 gives a Minus.
        if (startsNumber()) {
            const std::optional<double> value = number();
            if (!value)
                return std::nullopt;
            token.Value = *value;
            token.Kind = TCssKind::Number;
            if (peek() == u'%') {
                ++at;
                token.Kind = TCssKind::Percentage;
            } else if (startsIdent()) {
                token.Kind = TCssKind::Dimension;
                token.Name = name();
            }
        } else if (startsIdent()) {
            token.Name = name();
            token.Kind = TCssKind::Ident;
            // The bracket joins the token only when it touches the name: with a space between, the
            // result is an Ident and then an Open with SpaceBefore set.
            if (peek() == u'(') {
                ++at;
                token.Kind = TCssKind::Function;
            }
        } else if (c == u'#' && isNameChar(peek(1))) {
            // name() accepts a digit in first place, so #00f keeps its text 00f whole instead of
            // being read as a number.
            ++at;
            token.Kind = TCssKind::Hash;
            token.Name = name();
        } else {
            ++at;
            switch (c.unicode()) {
            case u',':
                token.Kind = TCssKind::Comma;
                break;
            case u'/':
                token.Kind = TCssKind::Slash;
                break;
            case u'+':
                token.Kind = TCssKind::Plus;
                break;
            case u'-':
                token.Kind = TCssKind::Minus;
                break;
            case u'*':
                token.Kind = TCssKind::Star;
                break;
            case u'(':
                token.Kind = TCssKind::Open;
                break;
            case u')':
                token.Kind = TCssKind::Close;
                break;
            default:
                break; // an escape, a quote: a token no colour has
            }
        }
        return token;
    }

    QStringView text;
    qsizetype at = 0;
};

} // namespace

std::optional<std::vector<TCssToken>> Css_Tokens(QStringView Text)
{
    return TTokenizer(Text).Tokens();
}
