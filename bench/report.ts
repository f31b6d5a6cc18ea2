// The bench's figures as rows under headings, so that a second run (on two cores) prints beside
// the first as a column of its own.

interface Cell {
  text: string;
  missed: boolean;
}

interface Section {
  heading: string;
  rows: { name: string; cell: Cell }[];
}

const NAME_WIDTH = 58;
const CELL_WIDTH = 34;

export class Report {
  readonly sections: Section[] = [];

  heading(text: string): void {
    this.sections.push({ heading: text, rows: [] });
  }

  /** A figure; `missed` marks one over its target. */
  row(name: string, text: string, missed = false): void {
    this.sections.at(-1)?.rows.push({ name, cell: { text, missed } });
  }

  ratio(name: string, ratio: number, target?: number): void {
    if (target === undefined) this.row(name, ratio.toFixed(2));
    else this.row(`${name} (target ≤ ${target})`, ratio.toFixed(2), ratio > target);
  }
}

function cellText(cell: Cell | undefined): string {
  if (!cell) return '–';
  return cell.missed ? `${cell.text}  ✗ MISSED` : cell.text;
}

/** Prints the reports side by side, the first one's rows and headings leading. */
export function printColumns(titles: string[], reports: Report[]): void {
  if (titles.length > 0)
    console.log(`${''.padEnd(NAME_WIDTH)} ${titles.map((title) => title.padEnd(CELL_WIDTH)).join(' ')}`);
  reports[0]?.sections.forEach((section, sectionIndex) => {
    console.log(`\n${section.heading}`);
    section.rows.forEach((row, rowIndex) => {
      const cells = reports.map((report) => cellText(report.sections[sectionIndex]?.rows[rowIndex]?.cell));
      console.log(`${row.name.padEnd(NAME_WIDTH)} ${cells.map((cell) => cell.padEnd(CELL_WIDTH)).join(' ')}`.trimEnd());
    });
  });
}
