# Writes NOTICE, the file that travels with ymdic.bin: a line on where the
# dictionary comes from, then the copyright file of the source dictionary's
# package as it is. Run with cmake -DCOPYRIGHT=<file> -DOUTPUT=<file> -P.
file(READ "${COPYRIGHT}" copyright)
file(WRITE "${OUTPUT}"
  "ymdic.bin is built from the OpenJTalk NAIST Japanese Dictionary compiled\n"
  "for MeCab (Debian package open-jtalk-mecab-naist-jdic). Its copyright and\n"
  "licence, as the package's copyright file states them:\n\n"
  "${copyright}")
