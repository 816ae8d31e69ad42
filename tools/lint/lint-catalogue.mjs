// Checks the texts of catalogue files with textlint and its Japanese rules.
// Usage: node lint-catalogue.mjs FILE.tsv...
// The overall and subject catalogues are written in です・ます, the record
// catalogue in である. Each remark is checked as a paragraph of its own, and
// every finding is reported as "file:line: rule: message". The house spelling
// is the prh dictionary house-spelling.yml. A file also fails when a stock
// phrase recurs so often that the remarks read as filled-in templates.
import { createLinter, loadTextlintrc } from "textlint";
import { readFileSync } from "node:fs";
import { basename, dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const linters = {};

// The most a phrase may recur in one file, as a share of its remarks.
const stockPhrases = [
  ["ていきましょう", 0.08],
  ["はずです", 0.05],
  ["きっと", 0.03],
];

// A remark that closes on a verdict about the student ("…姿勢が立派です。")
// reads as a template when many do; at most this share of a file may.
const closingVerdict =
  /(姿勢|力|態度|様子|ところ|点|成長|姿)(が|は|も|こそ)?[^。]{0,14}(すばらしい|素晴らしい|立派|見事|頼もしい|光って|育って|身に付いて|備わって)[^。]{0,12}。$/;
const closingVerdictLimit = 0.05;

function checkStockPhrases(path, paragraphs) {
  let findings = 0;
  for (const [phrase, limit] of stockPhrases) {
    const count = paragraphs.filter((p) => p.includes(phrase)).length;
    if (count >= limit * paragraphs.length && count > 0) {
      const share = ((100 * count) / paragraphs.length).toFixed(1);
      console.log(
        `${path}: stock phrase: "${phrase}" in ${count} of ${paragraphs.length} remarks ` +
          `(${share} %; under ${limit * 100} % wanted)`,
      );
      ++findings;
    }
  }
  const verdicts = paragraphs.filter((p) => closingVerdict.test(p)).length;
  if (verdicts > closingVerdictLimit * paragraphs.length) {
    const share = ((100 * verdicts) / paragraphs.length).toFixed(1);
    console.log(
      `${path}: closing verdict: ${verdicts} of ${paragraphs.length} remarks end on a verdict ` +
        `such as "…姿勢が立派です。" (${share} %; at most ${closingVerdictLimit * 100} % wanted)`,
    );
    ++findings;
  }
  return findings;
}

async function linterFor(style) {
  if (!linters[style]) {
    const descriptor = await loadTextlintrc({
      configFilePath: join(here, `textlintrc.${style}.json`),
      node_modulesDir: join(here, "node_modules"),
    });
    linters[style] = createLinter({ descriptor });
  }
  return linters[style];
}

async function lintFile(path) {
  const style = basename(path) === "record.tsv" ? "dearu" : "desumasu";
  const lines = readFileSync(resolve(startDir, path), "utf8").split("\n");
  const paragraphs = [];
  const sourceLine = [];
  lines.forEach((line, i) => {
    const tab = line.lastIndexOf("\t");
    if (line.startsWith("#") || tab < 0) return;
    paragraphs.push(line.slice(tab + 1).replace(/\r$/, ""));
    sourceLine.push(i + 1);
  });
  if (paragraphs.length === 0) return 0;
  const linter = await linterFor(style);
  const result = await linter.lintText(paragraphs.join("\n\n") + "\n", "catalogue.txt");
  for (const m of result.messages) {
    const entry = Math.floor((m.line - 1) / 2);
    console.log(`${path}:${sourceLine[entry] ?? "?"}: ${m.ruleId}: ${m.message}`);
  }
  return result.messages.length + checkStockPhrases(path, paragraphs);
}

const files = process.argv.slice(2);
if (files.length === 0) {
  console.error("usage: lint-catalogue FILE.tsv...");
  process.exit(2);
}
// The dictionary's path in the configuration is read from the working folder.
const startDir = process.cwd();
process.chdir(here);
let findings = 0;
for (const file of files) findings += await lintFile(file);
if (findings > 0) {
  console.log(`${findings} finding(s)`);
  process.exit(1);
}
