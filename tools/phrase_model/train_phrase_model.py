#!/usr/bin/env python3
"""Trains the phrase model on the phrase-labelled dev sentences and reports
its k-fold cross-validated figures.

usage: train_phrase_model.py [--build DIR] [--eval-dir DIR] [--naist-dir DIR]
                             [--folds K] [--l2 L] [--epochs N] [--no-cv]
                             [--out FILE]

The model is an L2-regularised logistic regression over the feature keys
that `phrase-features` prints for every word junction (phrase_junctions.h):
a positive score opens an accent phrase, any other joins the word to the
phrase before it. A junction's label is read from the gold string of its
sentence: a phrase boundary or pause at the junction's mora position. Only
sentences whose reading the converter gets exactly right are learned from,
since only there the positions line up.

Cross-validation: the dev sentences are cut into K blocks in file order; for
each block the model is trained on the other blocks, put into a ymdic.bin of
its own (ymdic-build ... PHRASE_MODEL), and that dictionary converts the
block, which score.py then scores, beside the rules alone on the same block.
The figures of every fold and their mean and spread are printed. Then the
model is trained on all the sentences and written to --out (the weights that
the build puts into ymdic.bin).

Needs only the Python standard library; the result is the same on every run
(fixed order, no randomness). Takes about a minute and a half.
"""
import argparse
import importlib.util
import math
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCALE = 4096  # kPhraseModelScale
METRICS = ('boundary_f1', 'accent_phrase_accuracy', 'pause_f1', 'sentence_prosody_exact')


def load_scorer(eval_dir):
    spec = importlib.util.spec_from_file_location('score', os.path.join(eval_dir, 'score.py'))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def run(args, stdin_path=None):
    with open(stdin_path, 'rb') if stdin_path else open(os.devnull, 'rb') as stdin:
        return subprocess.run(args, stdin=stdin, stdout=subprocess.PIPE, check=True).stdout.decode()


def read_junctions(text):
    """{id: (morae, [(position, rule kind, [keys])])} from phrase-features."""
    out = {}
    for line in text.splitlines():
        cols = line.split('\t')
        if len(cols) < 2 or cols[1] == '-':
            continue
        junctions = []
        for field in cols[2:]:
            position, rule, keys = field.split(':')
            junctions.append((int(position), int(rule), keys.split(',')))
        out[cols[0]] = (int(cols[1]), junctions)
    return out


def examples_of(ids, junctions, gold, system, scorer):
    """(keys, label) of every junction of the sentences whose reading is right."""
    examples = []
    for sid in ids:
        if sid not in junctions or sid not in system:
            continue
        g = scorer.Parsed(gold[sid])
        s = scorer.Parsed(system[sid])
        morae, points = junctions[sid]
        if s.morae != g.morae or morae != len(g.morae):
            continue
        for position, _rule, keys in points:
            examples.append((keys, 1 if position in g.boundaries else 0))
    return examples


def train(examples, l2, epochs, min_count):
    """Weights {key: float} and bias of a logistic regression, by AdaGrad over
    the examples in their order. Keys held by fewer than min_count examples
    get no weight. The L2 penalty l2 * w^2 / 2 of a key is spread over the
    examples that hold it, so rare keys are held as firmly as common ones."""
    counts = {}
    for keys, _ in examples:
        for k in keys:
            counts[k] = counts.get(k, 0) + 1
    examples = [([k for k in keys if counts[k] >= min_count], label) for keys, label in examples]
    weights = {}
    squares = {}
    bias = 0.0
    bias_square = 1e-8
    rate = 0.3
    for _ in range(epochs):
        for keys, label in examples:
            z = bias + sum(weights.get(k, 0.0) for k in keys)
            p = 1.0 / (1.0 + math.exp(-z)) if z > -30 else 0.0
            g = p - label
            bias_square += g * g
            bias -= rate * g / math.sqrt(bias_square)
            for k in keys:
                w = weights.get(k, 0.0)
                gk = g + l2 * w / counts[k]
                sq = squares.get(k, 1e-8) + gk * gk
                squares[k] = sq
                weights[k] = w - rate * gk / math.sqrt(sq)
    return weights, bias


def write_weights(path, weights, bias, rule_weight, note):
    quantised = sorted((int(k, 16), round(w * SCALE)) for k, w in weights.items())
    with open(path, 'w', encoding='utf-8') as f:
        f.write('# The phrase model: feature key (hexadecimal) and weight in 1/%d.\n' % SCALE)
        f.write('# Made by tools/phrase_model/train_phrase_model.py; do not edit.\n')
        for line in note:
            f.write('# %s\n' % line)
        f.write('bias\t%d\n' % round(bias * SCALE))
        f.write('rule\t%d\n' % round(rule_weight * SCALE))
        for key, w in quantised:
            if w != 0:
                f.write('%08x\t%d\n' % (key, w))


def build_dictionary(args, folder, weights_path):
    os.makedirs(folder, exist_ok=True)
    command = [os.path.join(args.build, 'tools/ymdic_build/ymdic-build'), args.naist_dir,
               os.path.join(ROOT, 'tools/ymdic_build/rules'), os.path.join(folder, 'ymdic.bin')]
    if weights_path:
        command.append(weights_path)
    run(command)


def convert(args, folder, out_path):
    text = run([os.path.join(args.build, 'bin/yomiran'), '--tsv', '--numbers', 'spoken',
                '-j', str(os.cpu_count() or 1), '--dic', folder], args.gold)
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write(text)


def score(args, scorer, system_path, ids):
    gold = {k: v for k, v in scorer.read_tsv(args.gold, 2).items() if k in ids}
    metrics, _ = scorer.score(gold, scorer.read_tsv(system_path, 1))
    return metrics


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--build', default=os.path.join(ROOT, 'build'))
    ap.add_argument('--eval-dir', default=os.path.join(ROOT, '..', 'shared', 'eval'))
    ap.add_argument('--naist-dir', default='/var/lib/mecab/dic/open-jtalk/naist-jdic')
    ap.add_argument('--folds', type=int, default=5)
    ap.add_argument('--l2', type=float, default=4.0)
    ap.add_argument('--epochs', type=int, default=8)
    ap.add_argument('--min-count', type=int, default=4,
                    help='keys held by fewer training junctions get no weight')
    ap.add_argument('--rule-weight', type=float, default=0.5,
                    help='how far the score must pass the rules\' decision to overturn it')
    ap.add_argument('--no-cv', action='store_true', help='train and write the weights only')
    ap.add_argument('--out', default=os.path.join(HERE, 'phrase_model.tsv'))
    args = ap.parse_args()
    args.gold = os.path.join(args.eval_dir, 'jsut-dev.tsv')
    scorer = load_scorer(args.eval_dir)
    gold = scorer.read_tsv(args.gold, 2)
    ids = list(gold)

    with tempfile.TemporaryDirectory() as work:
        rules_dic = os.path.join(work, 'rules')
        build_dictionary(args, rules_dic, None)
        junctions = read_junctions(
            run([os.path.join(args.build, 'tools/phrase_model/phrase-features'), rules_dic],
                args.gold))
        rules_out = os.path.join(work, 'rules.tsv')
        convert(args, rules_dic, rules_out)
        system = scorer.read_tsv(rules_out, 1)

        if not args.no_cv:
            k = args.folds
            rows = []
            for fold in range(k):
                held = set(ids[fold * len(ids) // k:(fold + 1) * len(ids) // k])
                train_ids = [i for i in ids if i not in held]
                weights, bias = train(examples_of(train_ids, junctions, gold, system, scorer),
                                      args.l2, args.epochs, args.min_count)
                path = os.path.join(work, 'fold%d.tsv' % fold)
                write_weights(path, weights, bias, args.rule_weight, [])
                folder = os.path.join(work, 'fold%d' % fold)
                build_dictionary(args, folder, path)
                out = os.path.join(work, 'fold%d-out.tsv' % fold)
                convert(args, folder, out)
                rules = score(args, scorer, rules_out, held)
                model = score(args, scorer, out, held)
                rows.append((rules, model))
                print('fold %d (%d sentences): ' % (fold + 1, len(held)) + '  '.join(
                    '%s %.4f -> %.4f' % (m, rules[m], model[m]) for m in METRICS), flush=True)
            print('\n| metric | rules mean | model mean | model sd | per fold (model) |')
            print('|---|---|---|---|---|')
            for m in METRICS:
                before = [r[0][m] for r in rows]
                after = [r[1][m] for r in rows]
                print('| %s | %.4f | %.4f | %.4f | %s |' % (
                    m, statistics.mean(before), statistics.mean(after), statistics.stdev(after),
                    ' '.join('%.4f' % a for a in after)))

        examples = examples_of(ids, junctions, gold, system, scorer)
        weights, bias = train(examples, args.l2, args.epochs, args.min_count)
        write_weights(args.out, weights, bias, args.rule_weight, [
            'Trained on %d junctions of %s, l2 %g, %d epochs, rule weight %g, min count %d.' % (
                len(examples), os.path.basename(args.gold), args.l2, args.epochs,
                args.rule_weight, args.min_count)])
        print('wrote %s (%d junctions)' % (args.out, len(examples)))


if __name__ == '__main__':
    sys.exit(main())
