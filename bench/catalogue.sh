#!/usr/bin/env bash
# Prints the benchmarks' settings file: a 100-entry catalogue in 9 categories,
# each entry with a logo from LOGO_DIR given as "\logo\<name>".
#   bench/catalogue.sh LOGO_DIR
set -euo pipefail
printf '[general]\nstatusbar=1\nontop=0\nbrowser=NN\nleft=3000\ntop=1500\n'
printf '[history]\n1=new york\n2=weather\n3=\n4=\n5=\n[engines]\ntotal=100\nstartup=1\n'
logos=("$1"/*.bmp)
for n in $(seq 1 100); do
  logo=$(basename "${logos[n % ${#logos[@]}]}")
  printf '[%d]\nname=Engine %d\ncat=Category %d\nhome=http://127.0.0.1:9/%d/\n' "$n" "$n" $((n % 9)) "$n"
  printf 'adv=http://127.0.0.1:9/%d/adv\npre=http://127.0.0.1:9/%d/?q=\nsuf=\npic=\\logo\\%s\n' \
    "$n" "$n" "$logo"
done
