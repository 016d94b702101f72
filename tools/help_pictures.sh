#!/bin/sh
# Remakes the manual's pictures from the look tests' frames drawn by the headless renderer.
# Usage: tools/help_pictures.sh build/test/tests/test_game
set -eu
test_game=${1:?path of the test_game program}
pages=$(dirname "$0")/../game/Resources/Html
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

QUORRIN_LOOK_DIR=$frames SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$test_game" \
  --gtest_filter='KanjiGameMenuLook*:*ResultScene*:PlayerSettingLook*:ChronologyScreen*:RankingLook*:*ReviewQuestionList*' \
  > "$frames/log.txt"

# picture of the manual <- frame of the look tests
for pair in image_01:kanji_game_menu image_02:result_total image_03:settings image_04:chronology_rows \
  image_05:score_ranking image_06:review_list_write; do
  cp "$frames/${pair#*:}.png" "$pages/${pair%%:*}.png"
done
echo "pictures written to $pages"
