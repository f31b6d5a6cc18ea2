import { useSearchParams } from 'react-router-dom';

/** A catalogue page's search text, kept in the address's "q" so the history and a reload keep it. */
export function useSearchText(): { searchText: string; search: (text: string) => void } {
  const [params, setParams] = useSearchParams();
  // Every change of the search text is a history entry of its own, so going back returns to it.
  const search = (text: string) => setParams(text ? { q: text } : {});
  return { searchText: (params.get('q') ?? '').trim(), search };
}
