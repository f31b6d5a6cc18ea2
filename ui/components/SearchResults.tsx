import type { UseQueryResult } from '@tanstack/react-query';
import { X } from 'lucide-react';
import type { ReactNode } from 'react';
import { GridSkeleton } from './GridSkeleton';
import { QueryView } from './QueryView';
import { TitledSection } from './TitledSection';

interface SearchResultsProps<T extends { id: string }> {
  text: string;
  query: UseQueryResult<T[], Error>;
  onClose: () => void;
  /** What to say when nothing matched. */
  emptyText: string;
  renderItem: (item: T) => ReactNode;
}

/** The results of a title search as a grid of cards under "Hasil untuk", with their count. */
export function SearchResults<T extends { id: string }>({
  text,
  query,
  onClose,
  emptyText,
  renderItem,
}: SearchResultsProps<T>) {
  const close = (
    <button type="button" className="link-quiet search-results__close" onClick={onClose}>
      <X size={16} aria-hidden="true" /> Tutup
    </button>
  );
  return (
    <TitledSection title={`Hasil untuk "${text}"`} action={close}>
      <QueryView query={query} placeholder={<GridSkeleton count={6} className="mt-16" />}>
        {(found) => (
          <>
            <p role="status" className="search-results__status">
              {found.length === 0 ? emptyText : `${found.length} hasil`}
            </p>
            {found.length > 0 ? (
              <div className="poster-grid mt-16" aria-busy={query.isFetching}>
                {found.map((item) => (
                  <div key={item.id}>{renderItem(item)}</div>
                ))}
              </div>
            ) : null}
          </>
        )}
      </QueryView>
    </TitledSection>
  );
}
