#!/usr/bin/env bash
# Regenerates the example project files with `lodrex new`.
#   examples/make-examples.sh [path-to-lodrex]
# Without an argument the ./lodrex script at the top of the tree builds and runs the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lodrex="${1:-$here/../lodrex}"

example() {
  local name="$1"
  shift
  "$lodrex" new -o "$here/$name.lodrex" "$@"
  echo "$name.lodrex"
}

# One per connection type.
example type1-truss-node connection_type=1 load_p=8 \
  "project_name=Takstol T1" "identification=Knutepunkt overgurt/undergurt"
example type2-beam-hanging-column connection_type=2 load_p=8 sawn_dim_index_1=24 \
  "project_name=Takstol T1" "identification=Bjelke med hengende søyle"
example type3-collar-beam connection_type=3 load_p=8 alpha=30 sawn_dim_index_1=24 \
  "project_name=Takstol T1" "identification=Hanebjelke"
example type4-hanger connection_type=4 load_p=6 bolt_index=5 \
  "project_name=Lager" "identification=Bjelke med oppheng"
example type5-standing-column connection_type=5 load_p=6 bolt_index=5 \
  "project_name=Lager" "identification=Bjelke med stående søyle"

# Bolts with double-sided toothed-plate connectors: four M16x8.8 with D75.
example connectors with_connectors=true connector_index=2 bolt_index=5 bolt_count_index=3 load_p=25 \
  "project_name=Hall B" "identification=Knutepunkt med tannet forbinder"
# Tension, in English.
example tension language=Eng load_p=-8 \
  "project_name=Roof truss R2" "identification=Bottom chord splice, tension"
# Glued laminated timber GL24H, 90 x 450 over 90 x 315, three bolts.
example glulam member_kind=lam_bjelke glulam_class_index=4 glulam_dim_index_1=9 glulam_dim_index_2=6 \
  bolt_count_index=2 load_p=15 "project_name=Hall B" "identification=Limtre knutepunkt"
# Free sections typed by hand.
example free-section standard_dims=false b1=100 h1=250 b2=75 h2=225 load_p=9 \
  "project_name=Ombygging" "identification=Frie tverrsnitt"
# Bottom chord doubled (two shear planes), in English.
example doubled-bottom-chord language=Eng double_shear_2=true load_p=15 \
  "project_name=Roof truss R2" "identification=Doubled bottom chord"
# Too much load for two bolts: the utilisation check fails.
example overloaded load_p=20 "project_name=Takstol T1" "identification=For stor last"
