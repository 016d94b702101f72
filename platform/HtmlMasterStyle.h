#pragma once

namespace platform {

// The base stylesheet of local pages (litehtml brings none of its own).
inline constexpr const char* kHtmlMasterStyle = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset,
h1, h2, h3, h4, h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre, section,
article, header, footer, nav, main, figure, figcaption { display: block; }
head, style, script, title, meta, link, noscript { display: none; }
html { color: #000000; }
body { margin: 8px; line-height: 1.5; }
p, blockquote, ul, ol, dl, pre, figure { margin-top: 0.8em; margin-bottom: 0.8em; }
h1 { font-size: 1.6em; font-weight: bold; margin: 0.6em 0; }
h2 { font-size: 1.35em; font-weight: bold; margin: 0.6em 0; }
h3 { font-size: 1.15em; font-weight: bold; margin: 0.5em 0; }
h4, h5, h6 { font-weight: bold; margin: 0.5em 0; }
b, strong, th { font-weight: bold; }
i, em { font-style: italic; }
u, ins { text-decoration: underline; }
s, del, strike { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
a:link, a { color: #0645ad; text-decoration: underline; }
ul, ol { padding-left: 1.6em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
hr { border-top: 1px solid #999999; margin: 0.6em 0; height: 0; }
pre { white-space: pre; }
br { display: block; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px; vertical-align: middle; }
center { text-align: center; }
)css";

} // namespace platform
