#include "screens/prose.hpp"

namespace pilnet {

void write_paragraphs(Console& con, std::initializer_list<Paragraph> paragraphs) {
  bool first_paragraph = true;
  for (const Paragraph paragraph : paragraphs) {
    if (!first_paragraph) {
      con.writeln();  // ends the last line of the paragraph before
      con.writeln();  // and leaves one empty line
    }
    first_paragraph = false;
    bool first_line = true;
    for (const std::string_view line : paragraph) {
      if (!first_line) con.writeln();
      first_line = false;
      con.write(line);
    }
  }
}

}  // namespace pilnet
