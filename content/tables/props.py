"""The props: one line of design/props.csv each."""

from common import sheet, texts


def generate(out):
    for prop in sheet("props"):
        name = f"cfg_prop_{prop['id']}"
        out.row("PropCfg", ID=prop["id"], quality=prop["quality"], type=prop["group"],
                useType=prop["use"], useParam=prop["amount"], icon=prop["icon"], name=name,
                desc=name + "_desc")
        out.text(name, *texts(prop))
        out.text(name + "_desc", *texts(prop, "desc_"))
