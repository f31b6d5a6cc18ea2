import { ChevronLeft, ChevronRight, List } from 'lucide-react';
import type { ReactNode } from 'react';
import { Link } from 'react-router-dom';
import type { ChapterEntry } from '../../adapters/catalogue';
import { mangaPath, readPath } from '../../adapters/common';

interface ChapterNavProps {
  older: ChapterEntry | null;
  newer: ChapterEntry | null;
  /** Known once the manga's details are. */
  mangaId: string | null;
}

function ChapterButton({ chapter, children }: { chapter: ChapterEntry | null; children: ReactNode }) {
  return chapter ? (
    <Link to={readPath(chapter.id)} className="btn btn-secondary btn-sm">
      {children}
    </Link>
  ) : (
    // There is no such chapter: shown dimmed, and a screen reader hears it unavailable.
    <button type="button" className="btn btn-secondary btn-sm chapter-nav__inactive" disabled>
      {children}
    </button>
  );
}

export function ChapterNav({ older, newer, mangaId }: ChapterNavProps) {
  return (
    <nav className="chapter-nav" aria-label="Navigasi chapter">
      <ChapterButton chapter={older}>
        <ChevronLeft size={16} aria-hidden="true" /> Sebelumnya
      </ChapterButton>
      {mangaId !== null ? (
        <Link
          to={mangaPath(mangaId)}
          className="btn btn-ghost btn-sm"
          aria-label="Daftar chapter"
          title="Daftar chapter"
        >
          <List size={16} aria-hidden="true" />
        </Link>
      ) : null}
      <ChapterButton chapter={newer}>
        Berikutnya <ChevronRight size={16} aria-hidden="true" />
      </ChapterButton>
    </nav>
  );
}
